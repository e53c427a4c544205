/*
 * Fills in one tutorial page from the localized rows, using the row key in tutorialId.
 * RefreshTutorial is the way in: it writes the title, updates the counter and the picture, and
 * starts a routine for the body text. SetTutorialId only stores the key, so a refresh has to
 * follow before the new page is seen.
 */
#include "Scripts/Tutorial/TutorialTextsController.h"

#include <algorithm>

#include "Engine/Rendering/Sprite.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Label.h"
#include "Orvik/Localization/TutorialManager.h"
#include "Scripts/Overlay/NumberedRows.h"

using namespace Engine;

namespace {

constexpr float SettleSeconds = 0.1f;

}  // namespace

void TutorialImageData::Describe(Type<TutorialImageData>& type) {
    type.Field("tutorialId", &TutorialImageData::tutorialId).Field("image", &TutorialImageData::image);
}

void TutorialTextsController::Describe(Type<TutorialTextsController>& type) {
    type.Field("titleTxt", &TutorialTextsController::titleTxt)
        .Field("textTxt", &TutorialTextsController::textTxt)
        .Field("counterTxt", &TutorialTextsController::counterTxt)
        .Field("tutorialImage", &TutorialTextsController::tutorialImage)
        .Field("tutorialImages", &TutorialTextsController::tutorialImages)
        .Field("tutorialId", &TutorialTextsController::tutorialId)
        .Method("SetTutorialId", &TutorialTextsController::SetTutorialId)
        .Method("RefreshTutorial", &TutorialTextsController::RefreshTutorial)
        .Inject(&TutorialTextsController::Inject);
}

void TutorialTextsController::RefreshTutorial() {
    // Ends the routine of the previous page, so that only one is at work on the body text.
    StopRoutine(bodyRoutine);
    // Cleared here because ShowText returns early on an empty text, which would otherwise leave
    // the previous page's body in view.
    textTxt->text.clear();
    titleTxt->text = tutorialManager->GetTutorial(tutorialId, "title");
    UpdateCounter();
    LoadTutorialImage();
    bodyRoutine = StartRoutine(ShowText(tutorialManager->GetTutorial(tutorialId, "text")));
}

// Lasts until the text has been laid out and drawn.
Routine TutorialTextsController::ShowText(std::string text) {
    if (text.empty()) co_return;
    textTxt->text = std::move(text);
    co_await Seconds(SettleSeconds);
    co_await EndOfFrame();
    co_await EndOfFrame();
}

void TutorialTextsController::UpdateCounter() {
    if (!counterTxt || tutorialId.empty()) return;
    const int number = GetCurrentTutorialNumber();
    const int count = CalculateMaxTutorials();
    // Page "tutorial6_2" of a tutorial with five rows shows "2/5". If either number is not
    // positive, the counter is blank.
    counterTxt->text = number > 0 && count > 0 ? fmt::format("{0}/{1}", number, count) : "";
}

void TutorialTextsController::LoadTutorialImage() {
    if (!tutorialImage) return;
    // The page's own entry wins: "tutorial6_2" is looked for first, and "tutorial6" only if that
    // is not listed.
    auto entry = std::ranges::find(tutorialImages, tutorialId, &TutorialImageData::tutorialId);
    if (entry == tutorialImages.end()) {
        entry = std::ranges::find(tutorialImages, GetMainTutorialId(), &TutorialImageData::tutorialId);
    }

    // An entry without an image counts as no picture; a page entry of this kind does not fall back
    // to the tutorial's entry.
    const bool hasPicture = entry != tutorialImages.end() && entry->image;
    if (hasPicture) {
        tutorialImage->sprite = entry->image;
    } else {
        Log::Warning("immagine non trovata");
    }
    // Hides the image when there is no picture, so that the last page's one does not linger, and
    // shows it again for a page that has one.
    tutorialImage->Object().SetActive(hasPicture);
}

int TutorialTextsController::CalculateMaxTutorials() const {
    // Counts the rows of the whole tutorial, so the page number is first stripped from the key.
    return NumberedRows::Count(*tutorialManager, GetBaseCategoryId());
}

int TutorialTextsController::GetCurrentTutorialNumber() const {
    return NumberedRows::NumberOf(tutorialId);
}

std::string TutorialTextsController::GetBaseCategoryId() const {
    return NumberedRows::IdOf(tutorialId);
}
