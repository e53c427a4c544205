/*
 * Declares the pause menu component, whose public fields are filled in from outside through the
 * names in Describe, while the private ones are worked out at run time. Lifecycle hooks are
 * private because the engine calls them through the base class; the click handlers are public and
 * also reachable by name.
 */
#pragma once

#include <functional>

#include "Scripts/UIManager/PanelFwd.h"

// The pause menu with its options, settings and debug panels. It is open while its object is active; time goes on.
class UIPauseMenuManager : public Engine::Component {
public:
    static void Describe(Engine::Type<UIPauseMenuManager>& type);

    // Keeps a bare pointer, so the manager must outlive this component, and must be injected
    // before OnCreate uses it.
    void Inject(Orvik::Localization::UIManager& manager) { uiManager = &manager; }

    void AddListenerPauseMenuPanelClosed(const Tracked* owner, std::function<void()> callback);

    void ResumeGame();
    void OpenSettingsMenu();
    void OpenDebugMenu();
    void BackToOptionsMenu();
    void ShowOnlyPanel(const Ref<SceneObject>& target);
    void RestartCurrentLevel();
    void BackToMainMenu();
    void FadeAndLoadScene(const std::string& sceneName);

    void OnIncreaseMusicVolumeClick();
    void OnDecreaseMusicVolumeClick();
    void OnIncreaseSFXVolumeClick();
    void OnDecreaseSFXVolumeClick();
    void ApplyMusicVolume();
    void ApplySFXVolume();

    Ref<SceneObject> blackPanel;
    // Handed to ChapterExit for the fade that precedes a scene load.
    float fadeDuration = 1.5f;
    Ref<SceneObject> optionsPanel;
    Ref<SceneObject> settingsPanel;
    Ref<SceneObject> debugPanel;
    Ref<Engine::MeshText> pauseTitle;
    Ref<Engine::MeshText> options;
    Ref<Engine::MeshText> restartLevel;
    Ref<Engine::MeshText> mainMenu;
    Ref<Engine::Button> settingsButton;
    Ref<Engine::Button> debugButton;
    Ref<Engine::Button> restartLevelButton;
    Ref<Engine::Button> backToMainMenuButton;
    Ref<Engine::Button> backButton;
    Ref<Engine::Button> closeButton;
    Ref<Engine::Button> pauseButton;
    Ref<Engine::Button> increaseMusicVolume;
    Ref<Engine::Button> decreaseMusicVolume;
    Ref<Engine::Button> increaseSFXVolume;
    Ref<Engine::Button> decreaseSFXVolume;
    Ref<Engine::MeshText> musicVolumeText;
    Ref<Engine::MeshText> sfxVolumeText;
    // Overwritten in OnCreate with the saved level, as is sfxVolume.
    int musicVolume = 0;
    int sfxVolume = 0;
    // The four IDs are lookup keys for the localized texts, not the texts themselves.
    std::string optionsTitleID = "pause_title";
    std::string optionsID = "pause_options";
    std::string restartID = "pause_newgame";
    std::string mainMenuID = "pause_maintitle";

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void AddButtonListeners();
    void AddSettingsButtonListeners();
    void Listen(const Ref<Engine::Button>& button, void (UIPauseMenuManager::*handler)());
    void RemoveButtonListeners();

    // Filled by Listen and emptied by RemoveButtonListeners; holds entries only between OnEnable
    // and OnDisable.
    std::vector<Ref<Engine::Button>> buttonsListenedTo;
    // Taken from blackPanel in OnCreate; null if the panel or its component is missing.
    Ref<UIFade> blackPanelFade;
    Orvik::Localization::UIManager* uiManager = nullptr;
    Event<> OnPauseMenuPanelClosed;
};
