#pragma once

#include "Engine/Engine.h"

namespace Orvik::CanvasBrushes::Layout {

// Turns its children about z so that they share a full circle evenly.
class CircularLayoutGroup final : public Engine::Component {
public:
    static void Describe(Engine::Type<CircularLayoutGroup>& type);

    // Nothing calls this by itself.
    void Refresh();

    bool clockwise = true;
};

}  // namespace Orvik::CanvasBrushes::Layout
