/*
 * Plays the move to `targetPosition` through the shared looping code, with one tween at a time:
 * each play ends the one before.
 */
#include "Scripts/Utils/Animations/UITweenerPositionLoop.h"

#include "Engine/Tweens/Tweens.h"

using namespace Engine;

void UITweenerPositionLoop::Describe(Type<UITweenerPositionLoop>& type) {
    type.Extends<LoopingUITweener>()
        .Field("initialPosition", &UITweenerPositionLoop::initialPosition)
        .Field("targetPosition", &UITweenerPositionLoop::targetPosition)
        .Method("StopAnimation", &UITweenerPositionLoop::StopAnimation);
}

void UITweenerPositionLoop::PlayAnimation() {
    StopAnimation();
    // Nothing here returns the object to `initialPosition`; that is set on creation only.
    sequence = Play(Tweens::MoveLocal(GetTransform(), targetPosition, animationTimeInSeconds));
}
