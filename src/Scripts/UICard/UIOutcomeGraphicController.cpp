/*
 * Switches one row between framed at full opacity and unframed at reduced opacity.
 */
#include "Scripts/UICard/UIOutcomeGraphicController.h"

#include "Engine/Ui/Image.h"
#include "Engine/Ui/Label.h"
#include "Scripts/Utils/Accessibility/Accessibility.h"

using namespace Engine;

namespace {

constexpr float DimmedAlpha = 0.5f;
// No text at half alpha reaches a contrast of 7:1, whatever lies behind it.
constexpr float HighContrastDimmedAlpha = 0.7f;

}  // namespace

void UIOutcomeGraphicController::Describe(Type<UIOutcomeGraphicController>& type) {
    type.Field("outcomeHighlightImageGO", &UIOutcomeGraphicController::outcomeHighlightImageGO)
        .Field("icon", &UIOutcomeGraphicController::icon)
        .Field("titleTxt", &UIOutcomeGraphicController::titleTxt)
        .Field("outcomeTxt", &UIOutcomeGraphicController::outcomeTxt);
}

// Affects this row alone; the caller resets the other rows.
void UIOutcomeGraphicController::HighlightOutcome() {
    outcomeHighlightImageGO->SetActive(true);
    SetAlpha(1);
}

void UIOutcomeGraphicController::ResetOutcome() {
    outcomeHighlightImageGO->SetActive(false);
    // The setting is read at each reset, so a change to it shows the next time the row is dimmed.
    SetAlpha(Accessibility::IsOn(Accessibility::HighContrastKey) ? HighContrastDimmedAlpha : DimmedAlpha);
}

// Only the alpha changes, so a dark or white colour given to the row beforehand survives.
void UIOutcomeGraphicController::SetAlpha(float alphaVal) {
    titleTxt->color.a = alphaVal;
    outcomeTxt->color.a = alphaVal;
    icon->color.a = alphaVal;
}
