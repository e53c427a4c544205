/*
 * Switches the tutorial's object on when the scene starts, closes the overlay when the player
 * skips, and fades the background out when the sequencer's exit message arrives.
 */
#include "Scripts/Tutorial/TutorialSceneManager.h"

#include "Scripts/Overlay/Overlay.h"
#include "Scripts/Utils/CustomTweens/Animations/UIFade.h"

namespace {

constexpr float BackgroundFadeSeconds = 0.5f;

}  // namespace

void TutorialSceneManager::Describe(Engine::Type<TutorialSceneManager>& type) {
    type.Field("bgUI", &TutorialSceneManager::bgUI)
        .Field("tutorialController", &TutorialSceneManager::tutorialController)
        .Method("OnSkipButtonClick", &TutorialSceneManager::OnSkipButtonClick)
        .Method("PlayBgUIFadeOut", &TutorialSceneManager::PlayBgUIFadeOut);
}

void TutorialSceneManager::OnStart() {
    // The controller may be unset, and then nothing is started.
    if (tutorialController) tutorialController->SetActive(true);
}

void TutorialSceneManager::OnSkipButtonClick() {
    TutorialOverlay.Close();
}

// Lasts 0.5 seconds like the fade of the tutorial box, so that both disappear together.
void TutorialSceneManager::PlayBgUIFadeOut() {
    bgUI->Get<UIFade>()->PlayFade(false, true, BackgroundFadeSeconds);
}
