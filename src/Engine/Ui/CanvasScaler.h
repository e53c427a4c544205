#pragma once

#include <optional>

#include "Engine/Core/Component.h"
#include "Engine/Math/Vectors.h"

namespace Engine {

// Scales the canvas on its object, so that a layout made for one resolution suits the screen.
class CanvasScaler final : public Component {
public:
    static void Describe(Type<CanvasScaler>& type);

    float ScaleFor(Vec2 screenSize) const;

    Vec2 referenceResolution{1080, 1920};
    // 0 matches the screen's width and 1 its height. Without a value, whichever keeps the whole layout in view.
    std::optional<float> match;
};

}  // namespace Engine
