/*
 * Runs the pause menu while its object is active. OnCreate caches the fade, reads the saved
 * volumes and fills in the localized texts, so the injected manager has to be there before it.
 * OnEnable hooks up the buttons and opens on the options panel; OnDisable takes the hooks off and
 * tells outside listeners that the menu has closed. From there a click swaps panels through
 * ShowOnlyPanel, steps a volume through VolumeStepper, closes the menu, or leaves for another
 * scene through FadeAndLoadScene, which goes on only if ChapterExit grants the claim.
 */
#include "Scripts/UIPauseMenu/UIPauseMenuManager.h"

#include "Engine/Ui/Button.h"
#include "Engine/Ui/Label.h"
#include "Orvik/Localization/UIManager.h"
#include "Scripts/Camera/CameraDragController.h"
#include "Scripts/PlayerPrefsManager.h"
#include "Scripts/Runs/ChapterExit.h"
#include "Scripts/Utils/BackgroundMusicPlayer.h"
#include "Scripts/Utils/CustomTweens/Animations/UIFade.h"
#include "Scripts/Utils/VolumeStepper.h"

using namespace Engine;
using VolumeStepper::Channel;

namespace {

void Click() {
    BackgroundMusicPlayer::Try(&BackgroundMusicPlayer::PlaySfxClick1);
}

// Switches the button's whole object on or off. A button that is not set is passed over, so
// callers need no check of their own.
void Show(const Ref<Button>& button, bool visible) {
    if (button) button->Object().SetActive(visible);
}

// Without a CameraDragController instance there is nothing to hold back, and the call does
// nothing.
void AllowDragging(bool allowed) {
    if (CameraDragController::Instance) CameraDragController::Instance->canDrag = allowed;
}

}  // namespace

// The strings are the names under which fields and methods are known outside C++. Renaming a
// member here does not rename its string, and changing a string breaks whatever refers to the old
// one.
void UIPauseMenuManager::Describe(Type<UIPauseMenuManager>& type) {
    type.Inject(&UIPauseMenuManager::Inject)
        .Field("blackPanel", &UIPauseMenuManager::blackPanel)
        .Field("fadeDuration", &UIPauseMenuManager::fadeDuration)
        .Field("optionsPanel", &UIPauseMenuManager::optionsPanel)
        .Field("settingsPanel", &UIPauseMenuManager::settingsPanel)
        .Field("debugPanel", &UIPauseMenuManager::debugPanel)
        .Field("pauseTitle", &UIPauseMenuManager::pauseTitle)
        .Field("options", &UIPauseMenuManager::options)
        .Field("restartLevel", &UIPauseMenuManager::restartLevel)
        .Field("mainMenu", &UIPauseMenuManager::mainMenu)
        .Field("settingsButton", &UIPauseMenuManager::settingsButton)
        .Field("debugButton", &UIPauseMenuManager::debugButton)
        .Field("restartLevelButton", &UIPauseMenuManager::restartLevelButton)
        .Field("backToMainMenuButton", &UIPauseMenuManager::backToMainMenuButton)
        .Field("backButton", &UIPauseMenuManager::backButton)
        .Field("closeButton", &UIPauseMenuManager::closeButton)
        .Field("pauseButton", &UIPauseMenuManager::pauseButton)
        .Field("increaseMusicVolume", &UIPauseMenuManager::increaseMusicVolume)
        .Field("decreaseMusicVolume", &UIPauseMenuManager::decreaseMusicVolume)
        .Field("increaseSFXVolume", &UIPauseMenuManager::increaseSFXVolume)
        .Field("decreaseSFXVolume", &UIPauseMenuManager::decreaseSFXVolume)
        .Field("musicVolumeText", &UIPauseMenuManager::musicVolumeText)
        .Field("sfxVolumeText", &UIPauseMenuManager::sfxVolumeText)
        .Field("musicVolume", &UIPauseMenuManager::musicVolume)
        .Field("sfxVolume", &UIPauseMenuManager::sfxVolume)
        .Field("optionsTitleID", &UIPauseMenuManager::optionsTitleID)
        .Field("optionsID", &UIPauseMenuManager::optionsID)
        .Field("restartID", &UIPauseMenuManager::restartID)
        .Field("mainMenuID", &UIPauseMenuManager::mainMenuID)
        .Method("ResumeGame", &UIPauseMenuManager::ResumeGame)
        .Method("OpenSettingsMenu", &UIPauseMenuManager::OpenSettingsMenu)
        .Method("OpenDebugMenu", &UIPauseMenuManager::OpenDebugMenu)
        .Method("BackToOptionsMenu", &UIPauseMenuManager::BackToOptionsMenu)
        .Method("RestartCurrentLevel", &UIPauseMenuManager::RestartCurrentLevel)
        .Method("BackToMainMenu", &UIPauseMenuManager::BackToMainMenu)
        .Method("OnIncreaseMusicVolumeClick", &UIPauseMenuManager::OnIncreaseMusicVolumeClick)
        .Method("OnDecreaseMusicVolumeClick", &UIPauseMenuManager::OnDecreaseMusicVolumeClick)
        .Method("OnIncreaseSFXVolumeClick", &UIPauseMenuManager::OnIncreaseSFXVolumeClick)
        .Method("OnDecreaseSFXVolumeClick", &UIPauseMenuManager::OnDecreaseSFXVolumeClick);
}

void UIPauseMenuManager::OnCreate() {
    if (blackPanel) {
        // Cached once, because OnEnable and FadeAndLoadScene both rely on it. If the component is
        // missing, the error is logged and OnEnable leaves the black panel as it is.
        blackPanelFade = blackPanel->Get<UIFade>();
        if (!blackPanelFade) Log::Error("UIFade component not found on blackPanel!");
    }
    // The saved levels replace whatever the two fields held before. They must be read before the
    // Apply calls, which pass these fields on.
    musicVolume = PlayerPrefsManager::GetMusicVolume();
    sfxVolume = PlayerPrefsManager::GetSfxVolume();
    ApplyMusicVolume();
    ApplySFXVolume();
    // The four labels and uiManager are used without a null check, so all of them must be set by
    // now.
    pauseTitle->text = uiManager->GetUI(optionsTitleID, "text");
    options->text = uiManager->GetUI(optionsID, "text");
    restartLevel->text = uiManager->GetUI(restartID, "text");
    mainMenu->text = uiManager->GetUI(mainMenuID, "text");
}

void UIPauseMenuManager::OnEnable() {
    // While the chapter is being left, the black panel carries the wait for the load.
    if (blackPanelFade && !ChapterExit::IsClaimed()) {
        // Puts the fade back to 0 as well as hiding the panel, so that no darkness from an earlier
        // fade is left when the panel is next shown.
        blackPanelFade->SetFadeValue(0);
        blackPanel->SetActive(false);
    }
    AddButtonListeners();
    AddSettingsButtonListeners();
    ShowOnlyPanel(optionsPanel);
    // An overlay may have hidden the menu while it showed the settings, which have no close button.
    Show(closeButton, true);
    // Dragging stays off while the menu is open; OnDisable turns it on again.
    AllowDragging(false);
    Show(pauseButton, false);
}

// Runs however the menu gets deactivated, not just through ResumeGame. It does not bring back the
// pause button; ResumeGame does that itself.
void UIPauseMenuManager::OnDisable() {
    RemoveButtonListeners();
    // Leaves the options panel as the active one, so a menu closed from the settings or debug
    // panel does not keep that panel switched on.
    ShowOnlyPanel(optionsPanel);
    // Raised before dragging is allowed again, so a callback that changes canDrag is overruled by
    // the next line.
    OnPauseMenuPanelClosed.Raise();
    AllowDragging(true);
}

void UIPauseMenuManager::AddButtonListeners() {
    Listen(closeButton, &UIPauseMenuManager::ResumeGame);
    Listen(settingsButton, &UIPauseMenuManager::OpenSettingsMenu);
    Listen(debugButton, &UIPauseMenuManager::OpenDebugMenu);
    Listen(restartLevelButton, &UIPauseMenuManager::RestartCurrentLevel);
    Listen(backToMainMenuButton, &UIPauseMenuManager::BackToMainMenu);
    Listen(backButton, &UIPauseMenuManager::BackToOptionsMenu);
}

void UIPauseMenuManager::AddSettingsButtonListeners() {
    Listen(increaseMusicVolume, &UIPauseMenuManager::OnIncreaseMusicVolumeClick);
    Listen(decreaseMusicVolume, &UIPauseMenuManager::OnDecreaseMusicVolumeClick);
    Listen(increaseSFXVolume, &UIPauseMenuManager::OnIncreaseSFXVolumeClick);
    Listen(decreaseSFXVolume, &UIPauseMenuManager::OnDecreaseSFXVolumeClick);
}

// Remembers the button along with adding the handler, so that RemoveButtonListeners finds exactly
// the buttons that were hooked up, even if a field is pointed at another button in the meantime.
// An unset button is skipped.
void UIPauseMenuManager::Listen(const Ref<Button>& button, void (UIPauseMenuManager::*handler)()) {
    if (!button) return;
    button->onClick.AddListener(this, handler);
    buttonsListenedTo.push_back(button);
}

void UIPauseMenuManager::RemoveButtonListeners() {
    // The exchange empties the member before the loop starts, and the loop walks the old list. The
    // next OnEnable therefore begins with an empty list and does not pile up entries from earlier
    // openings.
    for (const auto& button : std::exchange(buttonsListenedTo, {})) {
        // Removes by owner, so listeners that others put on the same button stay. The check covers
        // buttons whose reference has become null since.
        if (button) button->onClick.RemoveListeners(this);
    }
}

// The callback runs on OnDisable, while the menu is closing, and is registered under the given
// owner.
void UIPauseMenuManager::AddListenerPauseMenuPanelClosed(const Tracked* owner, std::function<void()> callback) {
    OnPauseMenuPanelClosed.AddListener(owner, std::move(callback));
}

// Sets the scale to 1 whatever it was, and shows the pause button that OnEnable hid.
void UIPauseMenuManager::ResumeGame() {
    Click();
    Time::SetScale(1);
    Show(pauseButton, true);
    // Comes last because deactivating the object brings on OnDisable, which removes the listeners
    // and raises the closed event; by then the scale and the pause button are already restored.
    Object().SetActive(false);
}

// With the close button hidden, the back button that ShowOnlyPanel reveals is the way out of the
// settings.
void UIPauseMenuManager::OpenSettingsMenu() {
    Click();
    ShowOnlyPanel(settingsPanel);
    Show(closeButton, false);
}

// Unlike the settings, this panel leaves the close button as it is, so the menu can be closed
// straight from here.
void UIPauseMenuManager::OpenDebugMenu() {
    Click();
    ShowOnlyPanel(debugPanel);
}

void UIPauseMenuManager::BackToOptionsMenu() {
    Click();
    ShowOnlyPanel(optionsPanel);
    // Needed after the settings, which hid the button; after the debug panel it changes nothing.
    Show(closeButton, true);
}

// Switches all three panels off before switching the target on, so no two of them are left
// showing. A null target just hides them.
void UIPauseMenuManager::ShowOnlyPanel(const Ref<SceneObject>& target) {
    for (const auto& panel : {optionsPanel, settingsPanel, debugPanel}) {
        if (panel) panel->SetActive(false);
    }
    if (target) target->SetActive(true);
    // The options panel is the top level and has nothing to go back to. For example, settingsPanel
    // as target shows the back button, optionsPanel hides it.
    Show(backButton, target != optionsPanel);
}

// Goes by way of the chapter title scene instead of reloading the present one.
void UIPauseMenuManager::RestartCurrentLevel() {
    Click();
    Time::SetScale(1);
    // Forgets the stored enemy outcomes, so the restarted chapter does not take them over.
    // BackToMainMenu leaves them stored.
    PlayerPrefsManager::DeleteAllEnemyOutcomes();
    FadeAndLoadScene("ChapterTitleScene");
}

void UIPauseMenuManager::BackToMainMenu() {
    Click();
    Time::SetScale(1);
    FadeAndLoadScene("MainMenu");
}

void UIPauseMenuManager::FadeAndLoadScene(const std::string& sceneName) {
    // A refused claim ends the call here, so a second click during the fade starts no second load
    // and does not stop the music again.
    if (!ChapterExit::Claim(*this)) return;
    BackgroundMusicPlayer::Try(&BackgroundMusicPlayer::StopMusicAndAmbience);
    // A missing fade is only logged. The load is still requested, with a null fade passed along.
    if (!blackPanelFade) Log::Error("blackPanel or blackPanelFade not set!");
    ChapterExit::FadeAndLoad(sceneName, blackPanelFade, fadeDuration);
}

// The four volume handlers differ only in channel, field, label and sign: +1 asks for a step up,
// -1 for a step down.
void UIPauseMenuManager::OnIncreaseMusicVolumeClick() {
    VolumeStepper::Step(Channel::Music, musicVolume, +1, musicVolumeText);
}

void UIPauseMenuManager::OnDecreaseMusicVolumeClick() {
    VolumeStepper::Step(Channel::Music, musicVolume, -1, musicVolumeText);
}

void UIPauseMenuManager::OnIncreaseSFXVolumeClick() {
    VolumeStepper::Step(Channel::Effects, sfxVolume, +1, sfxVolumeText);
}

void UIPauseMenuManager::OnDecreaseSFXVolumeClick() {
    VolumeStepper::Step(Channel::Effects, sfxVolume, -1, sfxVolumeText);
}

// Used at creation to put the saved level into effect and into its label, without a step.
void UIPauseMenuManager::ApplyMusicVolume() {
    VolumeStepper::Apply(Channel::Music, musicVolume, musicVolumeText);
}

void UIPauseMenuManager::ApplySFXVolume() {
    VolumeStepper::Apply(Channel::Effects, sfxVolume, sfxVolumeText);
}
