/*
 * Finds the graphics once at creation; each enabling then hides them, waits, and starts the fades
 * and the rise together.
 */
#include "Scripts/Utils/CustomTweens/ButtonFadeInAnim.h"

#include "Engine/Tweens/Tweens.h"

using namespace Engine;

void ButtonFadeInAnim::Describe(Type<ButtonFadeInAnim>& type) {
    type.Field("delayInSeconds", &ButtonFadeInAnim::delayInSeconds)
        .Field("animTime", &ButtonFadeInAnim::animTime)
        .Field("deltaY", &ButtonFadeInAnim::deltaY);
}

void ButtonFadeInAnim::OnCreate() {
    if (Object().ChildCount() > 0) text = Object().Child(0).Get<LegacyText>();
    img = Object().Get<Image>();
}

Routine ButtonFadeInAnim::Appear() {
    if (img) img->color.a = 0;
    if (text) text->color.a = 0;
    co_await Seconds(delayInSeconds);
    if (img) Tweens::Fade(*img, 1, animTime);
    if (text) Tweens::Fade(*text, 1, animTime);
    // Read after the wait, so a position set meanwhile counts. With y at 200 and `deltaY` at 50,
    // the rise starts at 150.
    const float y = GetTransform().LocalPosition().y;
    Tweens::MoveLocalY(GetTransform(), y, animTime).From(y - deltaY);
}
