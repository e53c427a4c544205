/*
 * Applies a high contrast look to one object: the image and the legacy text are each recoloured by
 * their own pair of flags, then the image may get another sprite. The start step reads the setting
 * and runs this once. PerformActions does not read the setting itself, so a direct call makes the
 * changes either way.
 */
#include "Scripts/Utils/Accessibility/HighContrastController.h"

#include "Engine/Rendering/Sprite.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Label.h"
#include "Scripts/Utils/Accessibility/Accessibility.h"

using namespace Engine;
using namespace Accessibility;

namespace {

template <class Kind>
void Recolor(const Component& owner, bool useWhite, bool useBlack) {
    // With both flags off the graphic is not even looked up, so an object that lacks this kind of
    // graphic just leaves them off.
    if (!useWhite && !useBlack) return;
    if (const auto graphic = Expect<Kind>(owner, &owner.Object())) graphic->color = useBlack ? Black : White;
}

}  // namespace

void HighContrastController::Describe(Type<HighContrastController>& type) {
    type.Field("useWhiteImageColor", &HighContrastController::useWhiteImageColor)
        .Field("useBlackImageColor", &HighContrastController::useBlackImageColor)
        .Field("useWhiteTextColor", &HighContrastController::useWhiteTextColor)
        .Field("useBlackTextColor", &HighContrastController::useBlackTextColor)
        .Field("imageToReplace", &HighContrastController::imageToReplace);
}

void HighContrastController::OnStart() {
    if (IsOn(HighContrastKey)) PerformActions();
}

void HighContrastController::PerformActions() const {
    Recolor<Image>(*this, useWhiteImageColor, useBlackImageColor);
    Recolor<LegacyText>(*this, useWhiteTextColor, useBlackTextColor);
    if (!imageToReplace) return;
    if (const auto image = Expect<Image>(*this, &Object())) image->sprite = imageToReplace;
}
