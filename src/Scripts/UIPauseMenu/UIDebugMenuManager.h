#pragma once

#include "Scripts/UIManager/PanelFwd.h"

// The pause menu's debug panel: sets the player's values and jumps to any chapter or test board.
class UIDebugMenuManager : public Engine::Component {
public:
    static void Describe(Engine::Type<UIDebugMenuManager>& type);

    void UpdatePsText(float value);
    void UpdatePfText(float value);
    void UpdateTText(float value);
    void UpdateCText(float value);
    void UpdateFText(float value);
    void UpdateValueTexts();
    void SaveStatsAndMaybeChangeChapter();
    // A key that names no chapter leaves both numbers 0.
    static bool TryParseChapter(std::string_view key, int& run, int& chapter);

    Ref<Engine::Dropdown> chapterDropdown;
    Ref<Engine::MeshText> feedbackText;
    Ref<Engine::Slider> psSlider;
    Ref<Engine::Slider> pfSlider;
    Ref<Engine::Slider> tSlider;
    Ref<Engine::Slider> cSlider;
    Ref<Engine::Slider> fSlider;
    Ref<Engine::MeshText> psValueText;
    Ref<Engine::MeshText> pfValueText;
    Ref<Engine::MeshText> tValueText;
    Ref<Engine::MeshText> cValueText;
    Ref<Engine::MeshText> fValueText;
    Ref<Engine::Button> unifiedSaveButton;
    Ref<UIPlayerManager> playerManager;
    Ref<Engine::Button> deleteEnemyOutcomesButton;
    std::vector<std::string> chapterKeys{"Test",          "Test_Tobrisk",  "Test_Quarnelli", "Run1_Chapter1",
                                         "Run1_Chapter2", "Run1_Chapter3", "Run1_Chapter4",  "Run2_Chapter1",
                                         "Run2_Chapter2", "Run2_Chapter3", "Run2_Chapter4",  "Run2_Chapter5"};

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    void SaveStats();

    int currentRun = 1;
    int currentChapter = 1;
};
