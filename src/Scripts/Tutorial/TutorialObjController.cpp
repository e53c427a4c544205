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
constexpr float ExitSeconds = 0.8f;

}  // namespace

void TutorialObjController::Describe(Type<TutorialObjController>& type) {
    type.Extends<OverlaySequencer>()
        .Field("onEndTutorialCallback", &TutorialObjController::onEndTutorialCallback)
        .Field("tutorialBox", &TutorialObjController::tutorialBox)
        .Field("tutorialTextsController", &TutorialObjController::tutorialTextsController)
        .Field("arrow", &TutorialObjController::arrow)
        .Field("baseTutorialId", &TutorialObjController::baseId)
        .Field("currentTutorialIndex", &TutorialObjController::currentIndex)
        .Field("maxTutorialCount", &TutorialObjController::maxCount)
        .Method("SetTutorialImage", &TutorialObjController::SetTutorialImage)
        .Method("ShowNextTutorial", &TutorialObjController::ShowNextTutorial)
        .Inject(&TutorialObjController::Inject);
}

TutorialObjController::TutorialObjController() : OverlaySequencer(TutorialOverlay, "ShowNextTutorial", ExitSeconds) {}

void TutorialObjController::OnStart() {
    ReadIdToShow();
    CalculateMaxTutorialCount();
    SetCurrentTutorialId();
    InitializeTutorial();
}

void TutorialObjController::CalculateMaxTutorialCount() {
    maxCount = NumberedRows::Count(*tutorialManager, baseId);
}

void TutorialObjController::SetCurrentTutorialId() {
    tutorialTextsController->SetTutorialId(CurrentRowKey());
}

void TutorialObjController::ShowNextTutorial() {
    if (!Advance(onEndTutorialCallback)) return;
    BackgroundMusicPlayer::Try(&BackgroundMusicPlayer::PlaySfxNextPage);
    SetCurrentTutorialId();
    tutorialTextsController->RefreshTutorial();
    InitializeTutorial();
}

void TutorialObjController::InitializeTutorial() {
    playEntranceAnim = IsFirstRow();
    playExitAnim = IsLastRow();

    const auto fade = tutorialBox->Get<UIFade>();
    if (playEntranceAnim) {
        BackgroundMusicPlayer::Try(&BackgroundMusicPlayer::PlaySfxPopOpen);
        fade->PlayFade(true, true, FadeSeconds);
    } else {
        fade->SetFadeValue(1);
    }
}

void TutorialObjController::PlayExit() {
    tutorialBox->Get<UIFade>()->PlayFade(false, true, FadeSeconds);
    Object().SendToSelfAndAncestors("PlayBgUIFadeOut");
}

void TutorialObjController::SetTutorialImage(const std::shared_ptr<Sprite>& sprite) {
    if (const auto image = tutorialBox->GetInChildren<Image>()) image->sprite = sprite;
}
