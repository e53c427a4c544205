/*
 * Registers the fields, methods and injection points of the main menu with the engine's type
 * description. Each member goes in under a string equal to its C++ name, but the compiler does not
 * tie the two together, so after a renaming the string has to be looked at as well. A caption has
 * a description of its own, because the menu holds a list of them. No menu logic runs here.
 */
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Label.h"
#include "Orvik/Localization/CardDeckManager.h"
#include "Orvik/Localization/ChapterManager.h"
#include "Orvik/Localization/DialogueManager.h"
#include "Orvik/Localization/TutorialManager.h"
#include "Orvik/Localization/UIManager.h"
#include "Scripts/MainMenu/MainMenuSceneManager.h"
#include "Scripts/Utils/CustomTweens/Animations/UIFade.h"
#include "Scripts/Utils/SceneOpener.h"

using namespace Engine;
using namespace Orvik::Localization;

// An entry of the captions list needs both parts: the label to write to, and the id of the text
// that belongs there.
void MainMenuSceneManager::Caption::Describe(Type<Caption>& type) {
    type.Field("label", &Caption::label).Field("id", &Caption::id);
}

// The Inject overloads share one name, so a plain pointer to Inject would be ambiguous. The type
// in the angle brackets, as in Inject<UIManager>, settles which overload is meant. Another manager
// therefore needs an overload in the class and a line at the end of this chain.
void MainMenuSceneManager::Describe(Type<MainMenuSceneManager>& type) {
    using Menu = MainMenuSceneManager;
    // The private musicVolume, sfxVolume and currentLang are registered beside the public fields,
    // which is possible because Describe is a member and may form pointers to private ones. The
    // fades, the music setter and the manager pointers are left out, as they are fetched or
    // injected at run time. Of the click handlers only the public ones are registered by name; a
    // private one such as OpenCredits is attached in code by OnStart.
    type.Field("sceneOpener", &Menu::sceneOpener)
        .Field("menuPanel", &Menu::menuPanel)
        .Field("newGameButton", &Menu::newGameButton)
        .Field("continueButton", &Menu::continueButton)
        .Field("settingsButton", &Menu::settingsButton)
        .Field("creditsButton", &Menu::creditsButton)
        .Field("runInfoText", &Menu::runInfoText)
        .Field("runInfoFrame", &Menu::runInfoFrame)
        .Field("settingsPanel", &Menu::settingsPanel)
        .Field("musicVolumeText", &Menu::musicVolumeText)
        .Field("sfxVolumeText", &Menu::sfxVolumeText)
        .Field("increaseMusicVolume", &Menu::increaseMusicVolume)
        .Field("decreaseMusicVolume", &Menu::decreaseMusicVolume)
        .Field("increaseSFXVolume", &Menu::increaseSFXVolume)
        .Field("decreaseSFXVolume", &Menu::decreaseSFXVolume)
        .Field("nextLanguage", &Menu::nextLanguage)
        .Field("previousLanguage", &Menu::previousLanguage)
        .Field("deleteSaveData", &Menu::deleteSaveData)
        .Field("closeSettingButton", &Menu::closeSettingButton)
        .Field("settingsTitle", &Menu::settingsTitle)
        .Field("language", &Menu::language)
        .Field("currentLangTxt", &Menu::currentLangTxt)
        .Field("music", &Menu::music)
        .Field("effects", &Menu::effects)
        .Field("resetData", &Menu::resetData)
        .Field("warningPanel", &Menu::warningPanel)
        .Field("yesButton", &Menu::yesButton)
        .Field("noButton", &Menu::noButton)
        .Field("warningBackdrop", &Menu::warningBackdrop)
        .Field("ResetWarning", &Menu::ResetWarning)
        .Field("yesReset", &Menu::yesReset)
        .Field("noReset", &Menu::noReset)
        .Field("creditsPanel", &Menu::creditsPanel)
        .Field("creditsCloseButton", &Menu::creditsCloseButton)
        .Field("blackPanel", &Menu::blackPanel)
        .Field("openMenuFadeDuration", &Menu::openMenuFadeDuration)
        .Field("newGameFadeDuration", &Menu::newGameFadeDuration)
        .Field("continueFadeDuration", &Menu::continueFadeDuration)
        .Field("menuFadeDuration", &Menu::menuFadeDuration)
        .Field("settingsFadeDuration", &Menu::settingsFadeDuration)
        .Field("warningFadeDuration", &Menu::warningFadeDuration)
        .Field("newGameID", &Menu::newGameID)
        .Field("continueID", &Menu::continueID)
        .Field("settingsTitleID", &Menu::settingsTitleID)
        .Field("languageID", &Menu::languageID)
        .Field("musicID", &Menu::musicID)
        .Field("effectsID", &Menu::effectsID)
        .Field("resetDataID", &Menu::resetDataID)
        .Field("ResetWarningID", &Menu::ResetWarningID)
        .Field("yesResetID", &Menu::yesResetID)
        .Field("noResetID", &Menu::noResetID)
        .Field("captions", &Menu::captions)
        .Field("musicVolume", &Menu::musicVolume)
        .Field("sfxVolume", &Menu::sfxVolume)
        .Field("currentLang", &Menu::currentLang)
        .Method("OnNewGameButtonClick", &Menu::OnNewGameButtonClick)
        .Method("OnContinueButtonClick", &Menu::OnContinueButtonClick)
        .Method("OnSettingsButtonClick", &Menu::OnSettingsButtonClick)
        .Method("ApplyLanguage", &Menu::ApplyLanguage)
        .Inject<TutorialManager>(&Menu::Inject)
        .Inject<DialogueManager>(&Menu::Inject)
        .Inject<ChapterManager>(&Menu::Inject)
        .Inject<CardDeckManager>(&Menu::Inject)
        .Inject<UIManager>(&Menu::Inject);
}
