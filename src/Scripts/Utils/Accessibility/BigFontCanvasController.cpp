/*
 * Drives the big-font reader: its texts, the slider for their size, the colour switch and closing.
 * The text setters look their labels up afresh, so they work before OnStart has cached any.
 * Whatever changes the body's text, size or spacing ends by refreshing the scroll height, since
 * the content would otherwise be cut off or leave a gap.
 */
#include "Scripts/Utils/Accessibility/BigFontCanvasController.h"

#include <cmath>

#include "Engine/Ui/Image.h"
#include "Engine/Ui/Label.h"
#include "Engine/Ui/Slider.h"
#include "Scripts/Utils/Accessibility/Accessibility.h"

using namespace Engine;
using Accessibility::Expect;

namespace {

// Opens with a title size of 80, a body size of 70 and a line spacing of 1.0.
constexpr float OpeningValue = 0.2f;

// At the slider's 0, and what its 1 adds.
constexpr float SmallestTitleSize = 60;
constexpr float SmallestBodySize = 50;
constexpr float SizeRange = 100;
constexpr float SmallestLineSpacing = 0.9f;
constexpr float LineSpacingRange = 0.5f;

// Lets the last line scroll clear of the edge.
constexpr const char* BlankLines = "\n\n\n";

}  // namespace

void BigFontCanvasController::Describe(Type<BigFontCanvasController>& type) {
    using Self = BigFontCanvasController;
    type.Field("bigFontCanvas", &Self::bigFontCanvas)
        .Field("sizeFontSlider", &Self::sizeFontSlider)
        .Field("bgPanel", &Self::bgPanel)
        .Field("titleObj", &Self::titleObj)
        .Field("bodyObj", &Self::bodyObj)
        .Field("viewportContent", &Self::viewportContent)
        .Method("SetTitleText", &Self::SetTitleText)
        .Method("SetBodyText", &Self::SetBodyText)
        .Method("OnSizeFontSliderChange", &Self::OnSizeFontSliderChange)
        .Method("OnInvertColorButtonClick", &Self::OnInvertColorButtonClick)
        .Method("OnCloseButtonClick", &Self::OnCloseButtonClick);
}

void BigFontCanvasController::OnStart() {
    titleTextComponent = Expect<LegacyText>(*this, titleObj);
    bodyTextComponent = Expect<LegacyText>(*this, bodyObj);
    sizeFontSlider->SetValue(OpeningValue);
    // Called directly so the opening sizes apply without relying on SetValue to notify anyone.
    OnSizeFontSliderChange();
}

void BigFontCanvasController::SetTitleText(const std::string& title) const {
    if (const auto label = Expect<LegacyText>(*this, titleObj)) label->text = title;
}

void BigFontCanvasController::SetBodyText(const std::string& body) const {
    // The blank lines are part of the label's text, so they count towards the height measured
    // next.
    if (const auto label = Expect<LegacyText>(*this, bodyObj)) label->text = body + BlankLines;
    RefreshScrollviewContentHeight();
}

void BigFontCanvasController::RefreshScrollviewContentHeight() const {
    if (const auto label = Expect<LegacyText>(*this, bodyObj)) {
        // Only the height follows the text; the width delta is set to 0.
        viewportContent->GetRectTransform().SetSizeDelta({0, label->PreferredHeight()});
    }
}

void BigFontCanvasController::OnSizeFontSliderChange() const {
    const float value = sizeFontSlider->Value();
    // Cuts the growth to a whole number, so sizes move in steps of one while the spacing stays
    // smooth. At 0.555 the growth is 55, giving a title of 115, a body of 105 and a spacing of
    // about 1.18.
    const float growth = std::trunc(SizeRange * value);
    if (titleTextComponent) titleTextComponent->fontSize = SmallestTitleSize + growth;
    if (!bodyTextComponent) return;
    bodyTextComponent->fontSize = SmallestBodySize + growth;
    bodyTextComponent->lineSpacing = SmallestLineSpacing + LineSpacingRange * value;
    RefreshScrollviewContentHeight();
}

// The flag still holds the old state while the colours are set, and flips last. The first click
// finds it false and gives black text on a white panel; the second gives white on black.
void BigFontCanvasController::OnInvertColorButtonClick() {
    Log::Info("OnInvertColorButtonClick");
    for (const auto& label : {titleTextComponent, bodyTextComponent}) {
        if (label) label->color = colorIsInverted ? White : Black;
    }
    if (bgPanel) bgPanel->color = colorIsInverted ? Black : White;
    colorIsInverted = !colorIsInverted;
}

void BigFontCanvasController::OnCloseButtonClick() const {
    bigFontCanvas->Destroy();
    Log::Info("OnCloseButtonClick");
}
