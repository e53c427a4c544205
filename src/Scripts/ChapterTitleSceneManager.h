#pragma once

#include "Engine/Engine.h"

namespace Engine {
class MeshText;
}

namespace Orvik::Localization {
class ChapterManager;
class UIManager;
}  // namespace Orvik::Localization

class UIFade;

// The door into every chapter: shows its title, then loads the board and the scenery and takes itself away.
class ChapterTitleSceneManager : public Engine::Component {
public:
    static void Describe(Engine::Type<ChapterTitleSceneManager>& type);

    void Inject(Orvik::Localization::ChapterManager& locManager, Orvik::Localization::UIManager& locUIManager);
    Routine LoadChapterAfterDelay();

    Ref<Engine::MeshText> chapterNumber;
    Ref<Engine::MeshText> chapterTitle;
    Ref<Engine::MeshText> runTxt;
    Ref<UIFade> fader;
    std::string environmentSceneName;
    std::string runSceneName = "Run";
    Orvik::Localization::ChapterManager* chapterManager = nullptr;
    Orvik::Localization::UIManager* uiManager = nullptr;
    std::string chapterID;
    std::string uiChapterID;
    std::string envID;

protected:
    void OnStart() override;

private:
    void ShowTitle();
    // Not one of the game's own scenes, nor one that is loaded, and one that the content holds.
    bool IsEnvironmentScene(const std::string& name) const;
};
