/*
 * Declares the component behind the main menu, whose methods are spread over several source files
 * that work on the members below. The public references, durations and text ids are registered
 * with the engine in Describe, as is some of the private state. The localization managers arrive
 * through Inject and are kept as plain pointers. The fades are taken from their panels once and
 * then shared by the methods that open and close them. A Handler carries the action for a yes, so
 * one warning panel can serve different questions.
 */
#pragma once

#include <string>
#include <vector>

#include "Engine/Engine.h"

namespace Engine {
class Button;
class MeshText;
}  // namespace Engine
namespace Orvik::Localization {
class CardDeckManager;
class ChapterManager;
class DialogueManager;
class TutorialManager;
class UIManager;
}  // namespace Orvik::Localization
class BgMusicSetter;
class SceneOpener;
class UIFade;

// Runs the main menu: new game and continue, the settings, the credits, and the warning before a saved game is lost.
class MainMenuSceneManager : public Engine::Component {
public:
    // A label that only has to follow the language.
    struct Caption {
        static void Describe(Engine::Type<Caption>& type);

        Ref<Engine::MeshText> label;
        std::string id;
    };

    static void Describe(Engine::Type<MainMenuSceneManager>& type);

    // The overloads differ only in the type of the manager. Each keeps the address of what it is
    // given, so the manager has to outlive this component.
    void Inject(Orvik::Localization::TutorialManager& manager) { tutorialLocManager = &manager; }
    void Inject(Orvik::Localization::DialogueManager& manager) { dialogueLocManager = &manager; }
    void Inject(Orvik::Localization::ChapterManager& manager) { chapterLocManager = &manager; }
    void Inject(Orvik::Localization::CardDeckManager& manager) { cardDeckLocManager = &manager; }
    void Inject(Orvik::Localization::UIManager& manager) { uiLocManager = &manager; }

    // With a saved game this only opens the warning; without one the new game starts at once.
    void OnNewGameButtonClick();
    // Gets its listener only when a saved game is found, in EnableContinueButton.
    void OnContinueButtonClick();
    void OnSettingsButtonClick();
    // Switches to the other language.
    void ApplyLanguage();

    // Takes the scene name in sceneToOpen, which has to be set before Open is called.
    Ref<SceneOpener> sceneOpener;

    // Takes turns with settingsPanel: opening the settings deactivates this one, and closing them
    // brings it back.
    Ref<SceneObject> menuPanel;
    Ref<Engine::Button> newGameButton;
    Ref<Engine::Button> continueButton;
    Ref<Engine::Button> settingsButton;
    Ref<Engine::Button> creditsButton;
    // Shown and hidden together with its frame, depending on whether there is a saved game.
    Ref<Engine::MeshText> runInfoText;
    Ref<SceneObject> runInfoFrame;

    Ref<SceneObject> settingsPanel;
    Ref<Engine::MeshText> musicVolumeText;
    Ref<Engine::MeshText> sfxVolumeText;
    Ref<Engine::Button> increaseMusicVolume;
    Ref<Engine::Button> decreaseMusicVolume;
    Ref<Engine::Button> increaseSFXVolume;
    Ref<Engine::Button> decreaseSFXVolume;
    Ref<Engine::Button> nextLanguage;
    Ref<Engine::Button> previousLanguage;
    Ref<Engine::Button> deleteSaveData;
    Ref<Engine::Button> closeSettingButton;
    Ref<Engine::MeshText> settingsTitle;
    Ref<Engine::MeshText> language;
    Ref<Engine::MeshText> currentLangTxt;
    Ref<Engine::MeshText> music;
    Ref<Engine::MeshText> effects;
    Ref<Engine::MeshText> resetData;

    Ref<SceneObject> warningPanel;
    // Its listener is replaced each time the warning opens, because the action depends on the
    // question.
    Ref<Engine::Button> yesButton;
    Ref<Engine::Button> noButton;
    // Takes the place of the two buttons when there is nothing to confirm.
    Ref<Engine::Button> warningBackdrop;
    // Hidden when the warning has nothing to confirm.
    Ref<Engine::MeshText> ResetWarning;
    Ref<Engine::MeshText> yesReset;
    Ref<Engine::MeshText> noReset;

    Ref<SceneObject> creditsPanel;
    Ref<Engine::Button> creditsCloseButton;

    // Fades out when the menu opens, and in again before the chapter title is loaded.
    Ref<UIFade> blackPanel;
    // In seconds, as the other durations are. The default is longer than the 1 second of
    // continueFadeDuration, so a quick continue can overlap the opening fade, which FadeToBlack
    // therefore kills.
    float openMenuFadeDuration = 1.8f;
    float newGameFadeDuration = 2.5f;
    float continueFadeDuration = 1;
    float menuFadeDuration = 0.2f;
    // Also the time that closing waits before it hides the panel, so fade and wait stay equal when
    // this changes.
    float settingsFadeDuration = 0.2f;
    float warningFadeDuration = 0.2f;

    // The ids from here on name the localized texts, while the labels that show them are separate
    // fields above.
    std::string newGameID = "home_newgame";
    std::string continueID = "home_continue";
    std::string settingsTitleID = "options_title";
    std::string languageID = "options_language";
    std::string musicID = "options_music";
    std::string effectsID = "options_effects";
    std::string resetDataID = "options_reset";
    std::string ResetWarningID = "newgame_title";
    std::string yesResetID = "newgame_yes";
    std::string noResetID = "newgame_no";
    std::vector<Caption> captions;

private:
    using Handler = void (MainMenuSceneManager::*)();

    // Fetches the fade of the credits; those of the other panels wait for OnStart.
    void OnCreate() override;
    void OnStart() override;
    static void PlayClick();

    // MainMenuSceneManager.cpp: the ways into the game
    void EnableContinueButton();
    // Serves at the start without a saved game, and again after the player has deleted one.
    void DisableContinueButton();
    // Does not ask anything: the caller has made sure that no saved game exists, or has the
    // player's yes.
    void StartNewGame();
    void DisableAllButtons();
    Routine StartNewGameCourutine();
    Routine OnContinueCourutine();
    // Both routines above await it, so the scene does not change before the screen is black.
    Routine FadeToBlack(float seconds);
    void OpenChapterTitle();

    // MainMenuSceneManagerSettings.cpp
    void SetUpSettings();
    void OnNextLanguageClick();
    // With two languages, a step back ends at the same one as a step forward.
    void OnPreviousLanguageClick() { OnNextLanguageClick(); }
    void UpdateLanguageInLocManagers();
    void ShowLanguageName();
    void SetTexts();
    void SetRunInfoText();

    // MainMenuSceneManagerPanels.cpp
    Routine OnCloseSettingsButtonClick();
    void OpenCredits();
    // A routine, because the panel must stay active until its fade is over.
    Routine CloseCredits();
    void OnDeleteSaveDataClick();
    // Without a confirm action the warning has no buttons.
    void ShowWarning(Handler confirm = nullptr);
    // Takes the yes action away at once, and leaves the fade and the hiding to the routine below.
    void CloseWarning();
    Routine WarningCloseButtonCourutine();
    void OnWarningNoButtonClick();
    void OnWarningNewGameYesButtonClick();
    void OnWarningDeleteDataYesButtonClick();

    // This and the next two are fetched in OnStart, so the panel methods need OnStart to have run.
    Ref<UIFade> menuFade;
    Ref<UIFade> settingsFade;
    Ref<UIFade> warningFade;
    Ref<UIFade> creditsFade;
    // May be null, in which case OnStart starts no music.
    Ref<BgMusicSetter> bgMusicSetter;

    int musicVolume = 0;
    int sfxVolume = 0;
    std::string currentLang;

    Orvik::Localization::TutorialManager* tutorialLocManager = nullptr;
    Orvik::Localization::DialogueManager* dialogueLocManager = nullptr;
    Orvik::Localization::ChapterManager* chapterLocManager = nullptr;
    Orvik::Localization::CardDeckManager* cardDeckLocManager = nullptr;
    // OnStart already reads the current language from it, so the injection has to come first.
    Orvik::Localization::UIManager* uiLocManager = nullptr;
};
