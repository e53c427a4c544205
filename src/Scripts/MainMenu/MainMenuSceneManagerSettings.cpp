/*
 * Runs the settings panel of the main menu. SetUpSettings hides the panel, wires its buttons, then
 * reads the stored volumes and language into members and shows them. A volume click passes the
 * member to VolumeStepper along with its label. A language click flips currentLang, saves it,
 * switches the localization managers and only then redraws the texts, because the labels take
 * their strings from uiLocManager.
 */
#include <array>

#include "Engine/Ui/Button.h"
#include "Engine/Ui/Label.h"
#include "Orvik/Localization/CardDeckManager.h"
#include "Orvik/Localization/ChapterManager.h"
#include "Orvik/Localization/DialogueManager.h"
#include "Orvik/Localization/StoredLanguage.h"
#include "Orvik/Localization/TutorialManager.h"
#include "Orvik/Localization/UIManager.h"
#include "Scripts/MainMenu/MainMenuSceneManager.h"
#include "Scripts/PlayerPrefsManager.h"
#include "Scripts/Utils/VolumeStepper.h"

using namespace Engine;
using VolumeStepper::Channel;

namespace {

// Of runs 1, 2 and 3.
constexpr std::array ReadingIds{"home_first_reading", "home_second_reading", "home_third_reading"};

// The caption is looked up among the children of the button's object on each call; nothing is
// cached.
Ref<MeshText> LabelOf(const Ref<Button>& button) {
    return button->Object().GetInChildren<MeshText>();
}

}  // namespace

void MainMenuSceneManager::SetUpSettings() {
    settingsPanel->SetActive(false);

    // Both helpers capture `this`, so a step starts from the member's value at the time of the
    // click, not from its value here, where the stored volumes have yet to be read.
    const auto stepMusic = [this](int step) {
        VolumeStepper::Step(Channel::Music, musicVolume, step, musicVolumeText);
    };
    const auto stepSfx = [this](int step) { VolumeStepper::Step(Channel::Effects, sfxVolume, step, sfxVolumeText); };
    // bind_front fixes the step, which leaves a callable without parameters for onClick.
    increaseMusicVolume->onClick.AddListener(this, std::bind_front(stepMusic, +1));
    decreaseMusicVolume->onClick.AddListener(this, std::bind_front(stepMusic, -1));
    increaseSFXVolume->onClick.AddListener(this, std::bind_front(stepSfx, +1));
    decreaseSFXVolume->onClick.AddListener(this, std::bind_front(stepSfx, -1));
    nextLanguage->onClick.AddListener(this, &MainMenuSceneManager::OnNextLanguageClick);
    previousLanguage->onClick.AddListener(this, &MainMenuSceneManager::OnPreviousLanguageClick);
    deleteSaveData->onClick.AddListener(this, &MainMenuSceneManager::OnDeleteSaveDataClick);
    closeSettingButton->onClick.AddListener(this, [this] { StartRoutine(OnCloseSettingsButtonClick()); });

    musicVolume = PlayerPrefsManager::GetMusicVolume();
    sfxVolume = PlayerPrefsManager::GetSfxVolume();
    VolumeStepper::Apply(Channel::Music, musicVolume, musicVolumeText);
    VolumeStepper::Apply(Channel::Effects, sfxVolume, sfxVolumeText);

    currentLang = Orvik::Localization::StoredLanguage::Read();
    ShowLanguageName();
}

void MainMenuSceneManager::OnNextLanguageClick() {
    PlayClick();
    ApplyLanguage();
}

void MainMenuSceneManager::ApplyLanguage() {
    // With two languages, "next" is a flip: "en" gives "it", while "it" and any other code give
    // "en".
    currentLang = currentLang == "en" ? "it" : "en";
    ShowLanguageName();
    Orvik::Localization::StoredLanguage::Save(currentLang);
    // The managers switch before SetTexts and SetRunInfoText, which would otherwise fetch the
    // strings of the former language again.
    UpdateLanguageInLocManagers();
    SetTexts();
    SetRunInfoText();
}

// The general translations are not among them: their loader runs again on the way into a chapter.
void MainMenuSceneManager::UpdateLanguageInLocManagers() {
    uiLocManager->SetCurrentLanguage(currentLang);
    tutorialLocManager->SetCurrentLanguage(currentLang);
    dialogueLocManager->SetCurrentLanguage(currentLang);
    chapterLocManager->SetCurrentLanguage(currentLang);
    cardDeckLocManager->SetCurrentLanguage(currentLang);
}

void MainMenuSceneManager::ShowLanguageName() {
    currentLangTxt->text = currentLang == "it" ? "Italiano" : "English";
}

void MainMenuSceneManager::SetTexts() {
    const auto show = [this](const Ref<MeshText>& label, std::string_view id) {
        label->text = uiLocManager->GetUI(id, "text");
    };
    show(LabelOf(newGameButton), newGameID);
    show(LabelOf(continueButton), continueID);
    show(LabelOf(settingsButton), "home_options");
    show(settingsTitle, settingsTitleID);
    show(language, languageID);
    show(music, musicID);
    show(effects, effectsID);
    show(resetData, resetDataID);
    show(ResetWarning, ResetWarningID);
    show(yesReset, yesResetID);
    show(noReset, noResetID);
    for (const Caption& caption : captions) show(caption.label, caption.id);
}

void MainMenuSceneManager::SetRunInfoText() {
    const int run = PlayerPrefsManager::GetCurrentRun();
    // Runs count from 1 and ReadingIds from 0: run 2 takes index 1, "home_second_reading". Run 4
    // lies outside the range and shows as "RUN 4"; the test also keeps 0 and negative runs from
    // becoming an index.
    const bool hasName = run >= 1 && run <= std::ssize(ReadingIds);
    runInfoText->text = hasName ? uiLocManager->GetUI(ReadingIds[static_cast<std::size_t>(run - 1)], "text")
                                : fmt::format("RUN {0}", run);
}
