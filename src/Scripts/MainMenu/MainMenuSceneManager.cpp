/*
 * Sets up the main menu when its scene starts, and leads from it into the game. OnStart connects
 * buttons, sets the continue button by whether a saved game exists, and fetches the fades that the
 * panel methods use. New game and continue leave in the same way: listeners are removed, then a
 * routine stops the music, fades to black and opens the chapter title. A new game also resets the
 * stored progress on the way, and asks first if there is a saved game to lose.
 */
#include "Scripts/MainMenu/MainMenuSceneManager.h"

#include "Engine/Tweens/Tweens.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/Label.h"
#include "Orvik/Localization/UIManager.h"
#include "Scripts/PlayerPrefsManager.h"
#include "Scripts/Utils/BackgroundMusicPlayer.h"
#include "Scripts/Utils/BgMusicSetter.h"
#include "Scripts/Utils/CustomTweens/Animations/UIFade.h"
#include "Scripts/Utils/SceneOpener.h"

using namespace Engine;

namespace {

constexpr float MusicFadeSeconds = 0.5f;
constexpr float BlackSeconds = 0.2f;

constexpr Color Lantern{0xED / 255.f, 0xB8 / 255.f, 0x77 / 255.f, 1};
constexpr Color Grey{0.5f, 0.5f, 0.5f, 1};

}  // namespace

void MainMenuSceneManager::OnCreate() {
    creditsFade = creditsPanel->Get<UIFade>();
}

void MainMenuSceneManager::OnStart() {
    Log::Info("Language = {}", uiLocManager->CurrentLanguage());

    newGameButton->onClick.AddListener(this, &MainMenuSceneManager::OnNewGameButtonClick);
    settingsButton->onClick.AddListener(this, &MainMenuSceneManager::OnSettingsButtonClick);
    if (PlayerPrefsManager::HasSavedGame()) {
        EnableContinueButton();
    } else {
        DisableContinueButton();
    }

    SetUpSettings();

    warningPanel->SetActive(false);
    noButton->onClick.AddListener(this, &MainMenuSceneManager::OnWarningNoButtonClick);
    if (warningBackdrop) warningBackdrop->onClick.AddListener(this, &MainMenuSceneManager::CloseWarning);

    // The first argument is false for a fade out, so the black clears and the menu appears.
    if (blackPanel) blackPanel->PlayFade(false, true, openMenuFadeDuration);
    menuFade = menuPanel->Get<UIFade>();
    settingsFade = settingsPanel->Get<UIFade>();
    warningFade = warningPanel->Get<UIFade>();
    bgMusicSetter = Object().Get<BgMusicSetter>();

    creditsButton->onClick.AddListener(this, &MainMenuSceneManager::OpenCredits);
    creditsCloseButton->onClick.AddListener(this, [this] { StartRoutine(CloseCredits()); });

    const auto player = BackgroundMusicPlayer::Instance();
    // Music that is already playing runs on, so a return to the menu does not start it again.
    if (bgMusicSetter && player && !player->IsPlayingMusic()) bgMusicSetter->PlayMusicNow();
    SetTexts();
}

void MainMenuSceneManager::PlayClick() {
    BackgroundMusicPlayer::Try(&BackgroundMusicPlayer::PlaySfxClick1);
}

void MainMenuSceneManager::EnableContinueButton() {
    continueButton->interactable = true;
    // Replaces the whole set with the defaults, so no grey remains from the disabled state.
    continueButton->colors = ColorSet{};
    continueButton->onClick.AddListener(this, &MainMenuSceneManager::OnContinueButtonClick);
    newGameButton->colors.normal = Lantern;
    runInfoFrame->SetActive(true);
    runInfoText->Object().SetActive(true);
    SetRunInfoText();
}

void MainMenuSceneManager::DisableContinueButton() {
    continueButton->interactable = false;
    ColorSet& colors = continueButton->colors;
    // The same grey in all three states keeps the button from seeming to react under the pointer.
    colors.normal = colors.highlighted = colors.pressed = Grey;
    runInfoFrame->SetActive(false);
    runInfoText->Object().SetActive(false);
}

void MainMenuSceneManager::OnNewGameButtonClick() {
    // Asked again at the click, since the player may have deleted the saved game in the settings
    // after OnStart.
    if (PlayerPrefsManager::HasSavedGame()) {
        PlayClick();
        ShowWarning(&MainMenuSceneManager::OnWarningNewGameYesButtonClick);
    } else {
        StartNewGame();
    }
}

void MainMenuSceneManager::StartNewGame() {
    // The listeners go before the routine starts, so that a second click during the fade cannot
    // start another one.
    DisableAllButtons();
    StartRoutine(StartNewGameCourutine());
}

void MainMenuSceneManager::OnContinueButtonClick() {
    DisableAllButtons();
    StartRoutine(OnContinueCourutine());
}

void MainMenuSceneManager::DisableAllButtons() {
    for (const auto& button :
         {newGameButton, settingsButton, continueButton, increaseMusicVolume, decreaseMusicVolume, increaseSFXVolume,
          decreaseSFXVolume, nextLanguage, previousLanguage, deleteSaveData, closeSettingButton}) {
        // Removes just the listeners of this object, while the two warning buttons below are
        // emptied completely.
        button->onClick.RemoveListeners(this);
    }
    yesButton->onClick.RemoveAllListeners();
    noButton->onClick.RemoveAllListeners();
}

Routine MainMenuSceneManager::StartNewGameCourutine() {
    BackgroundMusicPlayer::Try(&BackgroundMusicPlayer::StopMusic, MusicFadeSeconds);
    BackgroundMusicPlayer::Try(&BackgroundMusicPlayer::PlaySfxNewGame);
    co_await FadeToBlack(newGameFadeDuration);
    // Waits for the black screen, and comes before the scene is opened, so that the next scene
    // starts from the reset values.
    PlayerPrefsManager::ResetAllForNewGame();
    OpenChapterTitle();
}

Routine MainMenuSceneManager::OnContinueCourutine() {
    BackgroundMusicPlayer::Try(&BackgroundMusicPlayer::PlaySfxUiCardSelect);
    BackgroundMusicPlayer::Try(&BackgroundMusicPlayer::StopMusic, MusicFadeSeconds);
    co_await FadeToBlack(continueFadeDuration);
    OpenChapterTitle();
}

Routine MainMenuSceneManager::FadeToBlack(float seconds) {
    // The opening fade may last longer than this one, and would show the menu again before the load.
    Tweens::Kill(*blackPanel->Object().Get<CanvasGroup>());
    blackPanel->PlayFade(true, true, seconds);
    // The extra time holds the black for a moment: with the default durations a new game waits 2.5
    // + 0.2 = 2.7 seconds, and continue 1 + 0.2 = 1.2.
    co_await Seconds(seconds + BlackSeconds);
}

void MainMenuSceneManager::OpenChapterTitle() {
    sceneOpener->sceneToOpen = "ChapterTitleScene";
    sceneOpener->Open();
}
