#pragma once

#include "Engine/Engine.h"

namespace Engine {
class MeshText;
}

class ChapterManager;
class UIFade;
class UIManager;

// The door into every chapter: shows its title, then loads the board and the scenery and takes itself away.
class ChapterTitleSceneManager : public Engine::Component {
public:
    static void Describe(Engine::Type<ChapterTitleSceneManager>& type);

    void Inject(ChapterManager& locManager, UIManager& locUIManager);
    Routine LoadChapterAfterDelay();

    Ref<Engine::MeshText> chapterNumber;
    Ref<Engine::MeshText> chapterTitle;
    Ref<Engine::MeshText> runTxt;
    Ref<UIFade> fader;
    std::string environmentSceneName;
    std::string runSceneName = "Run";
    ChapterManager* chapterManager = nullptr;
    UIManager* uiManager = nullptr;
    std::string chapterID;
    std::string uiChapterID;
    std::string envID;

protected:
    void OnStart() override;

private:
    void ShowTitle(int run, int chapter);
};
