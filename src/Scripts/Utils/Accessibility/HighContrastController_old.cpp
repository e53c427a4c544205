/*
 * Sizes, colours and places the image of its own object so that it sits behind the text of
 * `textObj`. The start step does this once, when the setting is on, and nothing changes if either
 * the label or the image is not found.
 */
#include "Scripts/Utils/Accessibility/HighContrastController_old.h"

#include "Engine/Ui/Image.h"
#include "Engine/Ui/Label.h"
#include "Scripts/Utils/Accessibility/Accessibility.h"

using namespace Engine;
using namespace Accessibility;

namespace {

// Compared with a squared distance, which saves the root: two colours count as alike when they lie
// less than about 0.00001 apart.
constexpr float SquaredColorTolerance = 9.9999994e-11f;

// Alpha counts as well, so a half-transparent white is not like White.
bool AreAlike(const Color& a, const Color& b) {
    const Vec4 difference(a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a);
    return glm::dot(difference, difference) < SquaredColorTolerance;
}

}  // namespace

void HighContrastController_old::Describe(Type<HighContrastController_old>& type) {
    using Self = HighContrastController_old;
    type.NeedsRect()
        .Field("textObj", &Self::textObj)
        .Field("backgroundColorProgrammaticallySetted", &Self::backgroundColorProgrammaticallySetted)
        .Field("backgroundColor", &Self::backgroundColor)
        .Field("padding", &Self::padding);
}

void HighContrastController_old::OnStart() {
    if (IsOn(HighContrastKey)) SetHighContrast();
}

void HighContrastController_old::SetHighContrast() const {
    const auto label = Expect<LegacyText>(*this, textObj);
    const auto image = Expect<Image>(*this, &Object());
    if (!label || !image) return;

    const Vec2 textSize(label->PreferredWidth(), label->PreferredHeight());
    RectTransform& rect = GetRectTransform();
    // The padding is a total for each axis: a text of 200 by 40 with a padding of 16 gives 216 by
    // 56.
    rect.SetSizeDelta(textSize + padding);
    image->SetEnabled(true);

    // In the automatic case a text that is neither white nor black leaves the image's colour as it
    // was.
    if (!backgroundColorProgrammaticallySetted) {
        image->color = backgroundColor;
    } else if (AreAlike(label->color, White)) {
        image->color = Black;
    } else if (AreAlike(label->color, Black)) {
        image->color = White;
    }

    // From -1 for left and lower alignments to 1 for right and upper ones.
    const Vec2 side = AlignmentPoint(label->alignment) * 2.f - 1.f;
    // The room that the text leaves free in its label. With a label 300 wide and a text 200 wide,
    // right alignment moves the backdrop 50 to the right, left alignment 50 to the left, and
    // centring leaves it.
    const float spareWidth = label->GetRectTransform().SizeDelta().x - textSize.x;
    rect.SetLocalPosition(rect.LocalPosition() + Vec3(side * Vec2(spareWidth / 2, textSize.y), 0));
}
