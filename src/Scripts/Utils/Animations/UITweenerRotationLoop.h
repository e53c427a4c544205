#pragma once

#include "Scripts/Utils/Animations/UITweener.h"

// Turns an object about its own axes, once or back and forth.
class UITweenerRotationLoop : public UITweener {
public:
    static void Describe(Engine::Type<UITweenerRotationLoop>& type);

    void PlayAnimation() override;
    void StopAnimation() { rotationSequence.Kill(); }

    Vec3 rotationDegrees{0, 90, 0};
    float animationDuration = DefaultSeconds;
    float initialDelay = 0;
    bool loop = false;
    int loopCount = 0;
    float loopDelay = 0;

private:
    Engine::Tween rotationSequence;
};
