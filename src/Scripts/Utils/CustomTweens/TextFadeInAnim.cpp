/*
 * Runs both directions through one routine, FadeTo, which waits and then tweens the text's alpha
 * to the given value.
 */
#include "Scripts/Utils/CustomTweens/TextFadeInAnim.h"

#include "Engine/Tweens/Tweens.h"

using namespace Engine;

void TextFadeInAnim::Describe(Type<TextFadeInAnim>& type) {
    type.Field("delayInSeconds", &TextFadeInAnim::delayInSeconds)
        .Field("startOnAwake", &TextFadeInAnim::startOnAwake)
        .Field("animTime", &TextFadeInAnim::animTime)
        .Method("Animate", &TextFadeInAnim::Animate)
        .Method("AnimateReverse", &TextFadeInAnim::AnimateReverse);
}

void TextFadeInAnim::OnEnable() {
    // Without `startOnAwake` the text stays invisible until Animate is called.
    if (text) text->color.a = 0;
    if (startOnAwake) Animate();
}

Routine TextFadeInAnim::FadeTo(float alpha) {
    co_await Seconds(delayInSeconds);
    if (text) Tweens::Fade(*text, alpha, animTime);
}
