/*
 * Clears the image's alpha on enabling, waits in a routine and then starts the fade; an object
 * without an image is left alone.
 */
#include "Scripts/Utils/CustomTweens/Animations/FadeInImage.h"

#include "Engine/Tweens/Tweens.h"

using namespace Engine;

void FadeInImage::Describe(Type<FadeInImage>& type) {
    type.Field("delay", &FadeInImage::delay).Field("duration", &FadeInImage::duration);
}

void FadeInImage::OnEnable() {
    if (image) StartRoutine(FadeIn());
}

Routine FadeInImage::FadeIn() {
    image->color.a = 0;
    co_await Seconds(delay);
    Tweens::Fade(*image, 1, duration);
}
