#pragma once

#include "Scripts/Utils/CustomTweens/Animations/FloatObject.h"

// A floating arrow on a canvas that points at an object of the world.
class ArrowAnimator : public FloatObject {
public:
    static void Describe(Engine::Type<ArrowAnimator>& type);

    void UpdatePosition();

    Ref<Engine::Transform> object3dToFollow;

private:
    void OnEnable() override { UpdatePosition(); }
    void OnStart() override;
};
