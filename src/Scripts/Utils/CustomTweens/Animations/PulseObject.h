#pragma once

#include "Scripts/Utils/CustomTweens/Animations/AnimateObject.h"

// Swells the object and lets it shrink back, each over the duration.
class PulseObject : public AnimateObject {
public:
    static void Describe(Engine::Type<PulseObject>& type);

    void Animate() override;
    // Completes a single pulse, cuts an endless one short, and restores the scale the object was created with.
    void Stop();

    float pulseScale = 1;

private:
    void OnCreate() override { initialScale = GetTransform().LocalScale(); }
    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }

    Engine::Tween sequence;
    Vec3 initialScale{1};
};
