#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Engine.h"

namespace Engine {
class Image;
class MeshText;
class Sprite;
}  // namespace Engine
namespace Orvik::Localization {
class TutorialManager;
}

struct TutorialImageData {
    static void Describe(Engine::Type<TutorialImageData>& type);

    // A page's row key; or a tutorial's id, for all its pages that have no entry of their own.
    std::string tutorialId;
    std::shared_ptr<Engine::Sprite> image;
};

// Shows one page of a tutorial: title, picture, text and page number.
class TutorialTextsController : public Engine::Component {
public:
    static void Describe(Engine::Type<TutorialTextsController>& type);

    void Inject(Orvik::Localization::TutorialManager& manager) { tutorialManager = &manager; }

    // The row key of the page, such as "tutorial6_2".
    void SetTutorialId(const std::string& rowKey) { tutorialId = rowKey; }
    void RefreshTutorial();

    Ref<Engine::MeshText> titleTxt;
    Ref<Engine::MeshText> textTxt;
    // These two may be unset.
    Ref<Engine::MeshText> counterTxt;
    Ref<Engine::Image> tutorialImage;
    std::vector<TutorialImageData> tutorialImages;

private:
    void OnStart() override { RefreshTutorial(); }

    Routine ShowText(std::string text);
    void UpdateCounter();
    void LoadTutorialImage();

    int CalculateMaxTutorials() const;
    int GetCurrentTutorialNumber() const;
    std::string GetBaseCategoryId() const;
    std::string GetMainTutorialId() const { return GetBaseCategoryId(); }

    Orvik::Localization::TutorialManager* tutorialManager = nullptr;
    std::string tutorialId;
    Engine::RoutineHandle bodyRoutine;
};
