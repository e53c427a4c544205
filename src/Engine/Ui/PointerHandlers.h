#pragma once

#include "Engine/Math/Vectors.h"

namespace Engine {

// Positions are in pixels from the bottom left, which on a canvas are world units: Transform::ToLocal converts them.
struct PointerEvent {
    Vec2 position{0};
    // Since the previous frame.
    Vec2 movement{0};
    Vec2 pressPosition{0};
    float wheel = 0;
};

// A component hears the pointer by deriving from these. The topmost graphic that accepts the pointer is hit, and an
// event goes to the running handlers of the nearest object, from that one up, that has any.

// Unlike the others, this reaches every ancestor.
class HoverHandler {
public:
    virtual ~HoverHandler() = default;
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
};

class PressHandler {
public:
    virtual ~PressHandler() = default;
    virtual void OnPointerDown(const PointerEvent&) {}
    // Also when the press turns into a drag of another object.
    virtual void OnPointerUp(const PointerEvent&) {}
    // Pressed and released on this object.
    virtual void OnPointerClick(const PointerEvent&) {}
};

class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent&) {}
    // In every frame in which the pointer has moved.
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

class WheelHandler {
public:
    virtual ~WheelHandler() = default;
    virtual void OnWheel(const PointerEvent& event) = 0;
};

}  // namespace Engine
