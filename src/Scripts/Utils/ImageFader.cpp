/*
 * Tweens the alpha of one graphic: enabling and disabling both end in FadeTo, which does nothing
 * as long as there is no graphic to fade.
 */
#include "Scripts/Utils/ImageFader.h"

#include "Engine/Tweens/Tweens.h"
#include "Engine/Ui/Image.h"

using namespace Engine;

void ImageFader::Describe(Type<ImageFader>& type) {
    type.Field("objWithColor", &ImageFader::objWithColor)
        .Field("duration", &ImageFader::duration)
        .Field("alphaToReach", &ImageFader::alphaToReach);
}

void ImageFader::OnStart() {
    objWithColor = Object().Get<Image>();
}

void ImageFader::FadeTo(float alpha, Ease ease) {
    if (objWithColor) Tweens::Fade(*objWithColor, alpha, duration).SetEase(ease);
}
