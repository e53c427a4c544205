#pragma once

#include <memory>

#include "Scripts/Overlay/OverlaySequencer.h"

namespace Engine {
class Sprite;
}
namespace Orvik::Localization {
class TutorialManager;
}
class TutorialTextsController;

// Steps through the pages of a tutorial. Its box fades in with the first page and out after the last.
class TutorialObjController : public OverlaySequencer {
public:
    static void Describe(Engine::Type<TutorialObjController>& type);

    TutorialObjController();

    void Inject(Orvik::Localization::TutorialManager& manager) { tutorialManager = &manager; }

    // On the first image on or below the box, if there is one.
    void SetTutorialImage(const std::shared_ptr<Engine::Sprite>& sprite);

    Event<> onEndTutorialCallback;
    Ref<SceneObject> tutorialBox;
    Ref<TutorialTextsController> tutorialTextsController;
    Ref<SceneObject> arrow;

private:
    void OnStart() override;
    std::vector<Ref<SceneObject>> Arrows() const override { return {arrow}; }
    void PlayExit() override;

    void CalculateMaxTutorialCount();
    void SetCurrentTutorialId();
    void ShowNextTutorial();
    void InitializeTutorial();

    std::string baseTutorialId;
    int currentTutorialIndex = 1;
    int maxTutorialCount = 0;
    Orvik::Localization::TutorialManager* tutorialManager = nullptr;
};
