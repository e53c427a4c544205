/*
 * Plays a turn by `rotationDegrees` through the shared looping code, ending the turn before it so
 * that only one runs.
 */
#include "Scripts/Utils/Animations/UITweenerRotationLoop.h"

#include "Engine/Tweens/Tweens.h"

using namespace Engine;

void UITweenerRotationLoop::Describe(Type<UITweenerRotationLoop>& type) {
    // Extends the base directly, so it has to register delay, duration and loop fields of its own.
    type.Extends<UITweener>()
        .Field("rotationDegrees", &UITweenerRotationLoop::rotationDegrees)
        .Field("animationDuration", &UITweenerRotationLoop::animationDuration)
        .Field("initialDelay", &UITweenerRotationLoop::initialDelay)
        .Field("loop", &UITweenerRotationLoop::loop)
        .Field("loopCount", &UITweenerRotationLoop::loopCount)
        .Field("loopDelay", &UITweenerRotationLoop::loopDelay)
        .Method("StopAnimation", &UITweenerRotationLoop::StopAnimation);
}

void UITweenerRotationLoop::PlayAnimation() {
    StopAnimation();
    // The turn is relative: with 90 degrees and no loop, a second play after the first has ended
    // brings the object to 180.
    rotationSequence = PlayLoop(Tweens::RotateBy(GetTransform(), rotationDegrees, animationDuration),
                                {initialDelay, loop, loopCount, loopDelay});
}
