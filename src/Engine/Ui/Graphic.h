#pragma once

#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Shapes.h"

namespace Engine {

class Material;
class Painter;

// Something drawn in its object's rectangle on a canvas.
class Graphic : public Component {
public:
    static void Describe(Type<Graphic>& type);

    virtual void Paint(Painter& painter) const = 0;

    Color color = White;
    // Lends its colour, dissolve and blending, but not its picture. May be null.
    std::shared_ptr<Material> material;
    // Whether a press on its rectangle stops here, however transparent its colour is.
    bool acceptsPointer = true;
    // Widens the rectangle on every side for the pointer, to make a small picture a target that a finger can hit.
    float pointerPadding = 0;
    // Multiplies the colour; a widget shows its state with it.
    Color tint = White;
};

}  // namespace Engine
