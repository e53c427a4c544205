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
    static std::vector<std::string> DefaultChapterKeys();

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
    // The test boards, then every chapter of the story.
    std::vector<std::string> chapterKeys = DefaultChapterKeys();

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    void SaveStats();

    int currentRun = 1;
    int currentChapter = 1;
};
