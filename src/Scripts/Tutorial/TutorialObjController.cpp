/*
 * Leads the player through a tutorial's numbered pages. OnStart settles the id, counts its rows
 * and names the first page; each ShowNextTutorial then moves the index on, hands the new row key
 * to the texts controller and has it refresh. InitializeTutorial runs for each page shown and
 * marks whether it is the first or the last, while PlayExit fades out the box and the background.
 */
#include "Scripts/Tutorial/TutorialObjController.h"

#include "Engine/Rendering/Sprite.h"
#include "Engine/Ui/Image.h"
#include "Orvik/Localization/TutorialManager.h"
#include "Scripts/Overlay/NumberedRows.h"
#include "Scripts/Tutorial/TutorialTextsController.h"
#include "Scripts/Utils/BackgroundMusicPlayer.h"
#include "Scripts/Utils/CustomTweens/Animations/UIFade.h"

using namespace Engine;

namespace {

constexpr float FadeSeconds = 0.5f;
// Longer than the fades that PlayExit starts.
constexpr float ExitSeconds = 0.8f;

}  // namespace

void TutorialObjController::Describe(Type<TutorialObjController>& type) {
    type.Extends<OverlaySequencer>()
        .Field("onEndTutorialCallback", &TutorialObjController::onEndTutorialCallback)
        .Field("tutorialBox", &TutorialObjController::tutorialBox)
        .Field("tutorialTextsController", &TutorialObjController::tutorialTextsController)
        .Field("arrow", &TutorialObjController::arrow)
        .Field("baseTutorialId", &TutorialObjController::baseTutorialId)
        .Field("currentTutorialIndex", &TutorialObjController::currentTutorialIndex)
        .Field("maxTutorialCount", &TutorialObjController::maxTutorialCount)
        .Method("SetTutorialImage", &TutorialObjController::SetTutorialImage)
        .Method("ShowNextTutorial", &TutorialObjController::ShowNextTutorial)
        .Inject(&TutorialObjController::Inject);
}

TutorialObjController::TutorialObjController() : OverlaySequencer(TutorialOverlay, "ShowNextTutorial", ExitSeconds) {}

void TutorialObjController::OnStart() {
    // Must come first, as both the page count and the row key are built from this id.
    baseTutorialId = TutorialOverlay.IdToShow(baseTutorialId);
    CalculateMaxTutorialCount();
    // No refresh is requested here, because the texts controller refreshes itself in its own
    // OnStart.
    SetCurrentTutorialId();
    InitializeTutorial();
}

void TutorialObjController::CalculateMaxTutorialCount() {
    maxTutorialCount = NumberedRows::Count(*tutorialManager, baseTutorialId);
}

void TutorialObjController::SetCurrentTutorialId() {
    tutorialTextsController->SetTutorialId(NumberedRows::Key(baseTutorialId, currentTutorialIndex));
}

void TutorialObjController::ShowNextTutorial() {
    // When Advance returns false there is no new page to show, so the texts and the box are left
    // alone.
    if (!Advance(currentTutorialIndex, maxTutorialCount, onEndTutorialCallback)) return;
    BackgroundMusicPlayer::Try(&BackgroundMusicPlayer::PlaySfxNextPage);
    SetCurrentTutorialId();
    tutorialTextsController->RefreshTutorial();
    InitializeTutorial();
}

void TutorialObjController::InitializeTutorial() {
    // Pages count from 1: of three, page 1 gets the entrance and page 3 the exit, and a single
    // page gets both.
    playEntranceAnim = currentTutorialIndex == 1;
    playExitAnim = currentTutorialIndex == maxTutorialCount;

    const auto fade = tutorialBox->Get<UIFade>();
    if (playEntranceAnim) {
        BackgroundMusicPlayer::Try(&BackgroundMusicPlayer::PlaySfxPopOpen);
        fade->PlayFade(true, true, FadeSeconds);
    } else {
        // Later pages appear in a box that is already open, so it is set fully visible without a
        // fade or the opening sound.
        fade->SetFadeValue(1);
    }
}

void TutorialObjController::PlayExit() {
    tutorialBox->Get<UIFade>()->PlayFade(false, true, FadeSeconds);
    // Received by TutorialSceneManager::PlayBgUIFadeOut, which is found by this name; the two must
    // stay the same.
    Object().SendToSelfAndAncestors("PlayBgUIFadeOut");
}

void TutorialObjController::SetTutorialImage(const std::shared_ptr<Sprite>& sprite) {
    if (const auto image = tutorialBox->GetInChildren<Image>()) image->sprite = sprite;
}
