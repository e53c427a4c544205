/*
 * Opens and closes the settings, the credits and the warning. Closing is done in a routine that
 * starts the fade out, waits for as long as it lasts and only then deactivates the panel, which
 * would otherwise vanish at once. The warning receives its yes action as a pointer to member, and
 * both answers pass through CloseWarning before anything else happens.
 */
#include "Engine/Ui/Button.h"
#include "Scripts/MainMenu/MainMenuSceneManager.h"
#include "Scripts/PlayerPrefsManager.h"
#include "Scripts/Utils/CustomTweens/Animations/UIFade.h"

using namespace Engine;

namespace {

constexpr float CreditsFadeSeconds = 0.5f;

}  // namespace

void MainMenuSceneManager::OnSettingsButtonClick() {
    PlayClick();
    settingsFade->PlayFade(true, true, settingsFadeDuration);
    menuPanel->SetActive(false);
    settingsPanel->SetActive(true);
}

Routine MainMenuSceneManager::OnCloseSettingsButtonClick() {
    PlayClick();
    settingsFade->PlayFade(false, true, settingsFadeDuration);
    // The menu stays hidden during this wait, so the two panels do not show over each other.
    co_await Seconds(settingsFadeDuration);
    menuFade->PlayFade(true, true, menuFadeDuration);
    settingsPanel->SetActive(false);
    menuPanel->SetActive(true);
}

void MainMenuSceneManager::OpenCredits() {
    creditsPanel->SetActive(true);
    if (creditsFade) creditsFade->PlayFade(true, true, CreditsFadeSeconds);
}

Routine MainMenuSceneManager::CloseCredits() {
    if (creditsFade) creditsFade->PlayFade(false, true, CreditsFadeSeconds);
    co_await Seconds(CreditsFadeSeconds);
    creditsPanel->SetActive(false);
}

void MainMenuSceneManager::OnDeleteSaveDataClick() {
    PlayClick();
    if (PlayerPrefsManager::HasSavedGame()) {
        ShowWarning(&MainMenuSceneManager::OnWarningDeleteDataYesButtonClick);
    } else {
        ShowWarning();
    }
}

void MainMenuSceneManager::ShowWarning(Handler confirm) {
    // Null stands for the plain notice that OnDeleteSaveDataClick shows when there is no saved
    // game.
    const bool isQuestion = confirm != nullptr;
    yesButton->Object().SetActive(isQuestion);
    noButton->Object().SetActive(isQuestion);
    // The warning asks whether to take the bookmark out; with none saved there is nothing to ask.
    ResetWarning->Object().SetActive(isQuestion);
    if (warningBackdrop) warningBackdrop->Object().SetActive(!isQuestion);
    warningPanel->SetActive(true);

    // The action of an earlier warning has to go first, or a single yes could both delete the
    // saved game and start a new one.
    yesButton->onClick.RemoveAllListeners();
    if (isQuestion) yesButton->onClick.AddListener(this, confirm);
    // Emptied and filled again, so the button holds one listener however often the warning opens.
    noButton->onClick.RemoveAllListeners();
    noButton->onClick.AddListener(this, &MainMenuSceneManager::OnWarningNoButtonClick);

    warningFade->PlayFade(true, true, warningFadeDuration);
}

void MainMenuSceneManager::CloseWarning() {
    // The answer has been given: a second tap while the panel fades must not destroy the saved game after a no.
    yesButton->onClick.RemoveAllListeners();
    StartRoutine(WarningCloseButtonCourutine());
}

Routine MainMenuSceneManager::WarningCloseButtonCourutine() {
    PlayClick();
    warningFade->PlayFade(false, true, warningFadeDuration);
    co_await Seconds(warningFadeDuration);
    warningPanel->SetActive(false);
}

void MainMenuSceneManager::OnWarningNoButtonClick() {
    PlayClick();
    CloseWarning();
}

void MainMenuSceneManager::OnWarningNewGameYesButtonClick() {
    PlayClick();
    CloseWarning();
    // Called directly, because OnNewGameButtonClick would still find the saved game and ask again.
    StartNewGame();
}

void MainMenuSceneManager::OnWarningDeleteDataYesButtonClick() {
    PlayClick();
    CloseWarning();
    PlayerPrefsManager::ClearSaveGame();
    // The button was set from the saved game found in OnStart, so it has to be turned off here
    // once that game is gone.
    DisableContinueButton();
}
