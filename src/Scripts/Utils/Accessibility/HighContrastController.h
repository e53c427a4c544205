#pragma once

#include <memory>

#include "Engine/Engine.h"

namespace Engine {
class Sprite;
}

// With high contrast on, recolours the image and the legacy text of its object. Of two colours asked for, black wins.
class HighContrastController : public Engine::Component {
public:
    static void Describe(Engine::Type<HighContrastController>& type);

    void PerformActions() const;

    bool useWhiteImageColor = false;
    bool useBlackImageColor = false;
    bool useWhiteTextColor = false;
    bool useBlackTextColor = false;
    // The sprite that the image shows instead of its own.
    std::shared_ptr<Engine::Sprite> imageToReplace;

protected:
    void OnStart() override;
};
