#pragma once

#include <optional>

#include "Engine/Engine.h"

namespace Orvik::Scenes {

// Carries a position on a canvas from one scene to the next.
class SceneCanvasPositionData final : public Engine::Asset {
public:
    static constexpr Engine::AssetFiles Files{"assets", ".yaml"};
    // It always begins empty, so its file has nothing to say.
    static void Describe(Engine::Type<SceneCanvasPositionData>&) {}

    std::optional<Vec3> positionRelativeToCanvas;
};

}  // namespace Orvik::Scenes
