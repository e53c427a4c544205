/*
 * Places the object at `initialPosition` on creation and keeps the handle of its latest tween,
 * which is how a move can be stopped or replaced.
 */
#pragma once

#include "Scripts/Utils/Animations/UITweener.h"

// Moves an object between two local positions.
class UITweenerPositionLoop : public LoopingUITweener {
public:
    static void Describe(Engine::Type<UITweenerPositionLoop>& type);

    void PlayAnimation() override;
    void StopAnimation() { sequence.Kill(); }

    Vec3 initialPosition{0};
    Vec3 targetPosition{0};

private:
    void OnCreate() override { GetTransform().SetLocalPosition(initialPosition); }

    Engine::Tween sequence;
};
