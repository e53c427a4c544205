#include "Scripts/Utils/CustomTweens/Animations/UIFade.h"

#include "Engine/Tweens/Tweens.h"

using namespace Engine;

void UIFade::Describe(Type<UIFade>& type) {
    type.Field("playFadeInOnAwake", &UIFade::playFadeInOnAwake)
        .Field("playFadeOutOnAwake", &UIFade::playFadeOutOnAwake)
        .Method("PlayFade", &UIFade::PlayFade)
        .Method("SetFadeValue", &UIFade::SetFadeValue);
}

void UIFade::PlayFade(bool doFadeIn, bool forceEffect, float duration) {
    if (doFadeIn && forceEffect) SetFadeValue(0);
    // From the alpha as it is now, not as an earlier fade will have left it by the time this one first moves.
    Tweens::Fade(Group(), doFadeIn ? 1 : 0, duration).From(GetFadeValue());
}

void UIFade::SetFadeValue(float alpha) {
    Group().alpha = alpha;
}

float UIFade::GetFadeValue() {
    return Group().alpha;
}

void UIFade::OnCreate() {
    canvasGroup = Object().GetOrAdd<CanvasGroup>();
    if (playFadeInOnAwake) PlayFade(true, true, fadeDefaultDuration);
    if (playFadeOutOnAwake) PlayFade(false, true, fadeDefaultDuration);
}

// A panel that starts hidden is faded before its creation step.
CanvasGroup& UIFade::Group() {
    if (!canvasGroup) canvasGroup = Object().Get<CanvasGroup>();
    return *canvasGroup;
}
