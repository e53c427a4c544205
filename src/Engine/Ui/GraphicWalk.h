#pragma once

#include <functional>
#include <optional>

#include "Engine/Math/Shapes.h"

namespace Engine {

class Canvas;
class Graphic;

// What the canvas groups and scroll views above a graphic impose on it.
struct Surroundings {
    float alpha = 1;
    bool blocksPointer = true;
    // In pixels.
    std::optional<Rect> clip;
};

// It must leave the hierarchy as it is.
using GraphicVisitor = std::function<void(Graphic&, const Surroundings&)>;

// The running graphics that no group hides, back to front. Those of a canvas inside this one are left to that canvas.
void VisitGraphics(const Canvas& canvas, const GraphicVisitor& visit);
// The same for all canvases on the screen.
void VisitScreenGraphics(const GraphicVisitor& visit);

}  // namespace Engine
