/*
 * Plays an eased change to `targetScale` through the shared looping code; the starting size is set
 * once, on creation, and not again for a replay.
 */
#include "Scripts/Utils/Animations/UITweenerScaleLoop.h"

#include "Engine/Tweens/Tweens.h"

using namespace Engine;

void UITweenerScaleLoop::Describe(Type<UITweenerScaleLoop>& type) {
    type.Extends<LoopingUITweener>()
        .Field("initialScale", &UITweenerScaleLoop::initialScale)
        .Field("targetScale", &UITweenerScaleLoop::targetScale);
}

void UITweenerScaleLoop::PlayAnimation() {
    Play(Tweens::Scale(GetTransform(), targetScale, animationTimeInSeconds));
}
