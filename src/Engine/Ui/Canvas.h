#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Rendering/Frame.h"

namespace Engine {

// The root of a tree of graphics, which are drawn in hierarchy order. On the screen it keeps its own rectangle equal
// to the screen's. A canvas inside another keeps its layout and only has a sorting order of its own.
class Canvas final : public Component, public Drawable {
public:
    static void Describe(Type<Canvas>& type);

    // Itself, unless it lies inside another.
    const Canvas& Outermost() const;
    // Pixels to a unit of a canvas on the screen.
    float ScaleFactor() const;
    // Done when it is enabled and in every frame.
    void FitToScreen();

    void Draw(Frame& frame) override;

    // Higher is in front; among equals, the one enabled later.
    int sortingOrder = 0;
    // Lies where its transform puts it in the three-dimensional scene, readable from its -z side, and takes no presses.
    bool worldSpace = false;

private:
    void OnCreate() override { FitToScreen(); }
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
