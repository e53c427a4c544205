#pragma once

#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Math/Shapes.h"

namespace Engine {

class Button;
class Graphic;
class Label;
class RectTransform;

// What a player could see and reach on the canvases. Positions are in pixels from the bottom left.
namespace Ui {

// The graphic that a press there would hit; null when the press would reach the scene behind.
Ref<Graphic> TopmostAt(Vec2 point);

// The box around a rectangle of a canvas on the screen.
Rect ScreenRect(const RectTransform& rect);
inline Vec2 ScreenCenter(const RectTransform& rect) {
    return ScreenRect(rect).Center();
}

// The labels of the canvases on the screen that have a text and are neither transparent nor out of view, back to front.
std::vector<Ref<Label>> VisibleLabels();
// The usable buttons that a press at their centre would reach, back to front.
std::vector<Ref<Button>> ReachableButtons();

}  // namespace Ui

}  // namespace Engine
