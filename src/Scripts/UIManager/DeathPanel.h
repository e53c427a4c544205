#pragma once

#include "Scripts/UIManager/PanelFwd.h"

// The texts and buttons of a death screen. Each is optional, so the class serves both screens.
class DeathPanel : public Engine::Component {
public:
    static void Describe(Engine::Type<DeathPanel>& type);

    void Inject(Orvik::Localization::UIManager& manager) { UIManager = &manager; }

    void ReloadChapter();
    void OnMainMenuButton();
    // Moves the saved game on to the next reading.
    void OnSpecialMainMenuButton();
    void FadeAndLoadScene(const std::string& sceneName);

    Ref<SceneObject> reloadChapterButton;
    Ref<SceneObject> mainMenuButton;
    Ref<SceneObject> specialMainMenuButton;
    Ref<UIPlayerManager> playerManager;
    Ref<SceneObject> blackPanel;
    Ref<Engine::MeshText> deathMessage;
    Ref<Engine::MeshText> deathGameOver;
    Ref<Engine::MeshText> deathContinue;
    Ref<Engine::MeshText> deathMainMenu;
    Ref<Engine::MeshText> specialDeathMessage;
    Ref<Engine::MeshText> specialDeathMainMenu;
    std::string deathMessageID = "die_message";
    std::string deathGameOverID = "die_gameover";
    std::string deathContinueID = "die_continue";
    std::string deathMainMenuID = "die_mainmenu";
    std::string specialDeathMessageID = "specialdie_message";
    std::string specialDeathMainMenuID = "die_mainmenu";
    // Has no effect: the cover's fade has a fixed length.
    float fadeDuration = 0;

private:
    void OnEnable() override;
    void OnDisable() override;

    Orvik::Localization::UIManager* UIManager = nullptr;
    Ref<UIFade> blackPanelFade;
};
