/*
 * Shrinks or enlarges the object on creation, then eases it back to its scene scale when played.
 */
#include "Scripts/Utils/Animations/UITweenerScale.h"

#include "Engine/Tweens/Tweens.h"

using namespace Engine;

void UITweenerScale::Describe(Type<UITweenerScale>& type) {
    type.Extends<TimedUITweener>().Field("initialScale", &UITweenerScale::initialScale);
}

void UITweenerScale::PlayAnimation() {
    Tweens::Scale(GetTransform(), finalScale, animationTimeInSeconds).SetDelay(initialDelayInSeconds).SetEase(ease);
}

// The scene's scale has to be read before it is overwritten, as PlayAnimation aims for it.
void UITweenerScale::OnCreate() {
    finalScale = GetTransform().LocalScale();
    GetTransform().SetLocalScale(initialScale);
}
