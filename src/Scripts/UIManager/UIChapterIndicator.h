#pragma once

#include "Scripts/UIManager/PanelFwd.h"

// Shows the chapter's name and goal on the HUD.
class UIChapterIndicator : public Engine::Component {
public:
    static void Describe(Engine::Type<UIChapterIndicator>& type);

    void Inject(Orvik::Localization::ChapterManager& manager) { chapterManager = &manager; }

    // Changes nothing for a chapter that is not one of the tale's.
    void UpdateChapterText(int currentChapter, int currentRun);

    Ref<Engine::MeshText> chapterIndicator;
    Ref<Engine::MeshText> scopeIndicator;
    std::string chapterID;
    std::string scopeID;

private:
    void OnStart() override;

    Orvik::Localization::ChapterManager* chapterManager = nullptr;
};
