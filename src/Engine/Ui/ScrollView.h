#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Ui/PointerHandlers.h"

namespace Engine {

// Clips everything below its object to its rectangle, and lets drags and the wheel move a taller content up and down.
// It needs a graphic that accepts the pointer, on its own object or in the content.
class ScrollView final : public Component, public DragHandler, public WheelHandler {
public:
    static void Describe(Type<ScrollView>& type);

    // How far the content's top edge lies above the view's.
    float Offset() const;
    // Stops at either end of the content.
    void SetOffset(float offset);

    void OnBeginDrag(const PointerEvent&) override { dragging = true; }
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { dragging = false; }
    void OnWheel(const PointerEvent& event) override;

    // A direct child.
    Ref<RectTransform> content;

private:
    void OnFrame() override;
    void OnDisable() override;

    float speed = 0;
    float draggedThisFrame = 0;
    bool dragging = false;
};

}  // namespace Engine
