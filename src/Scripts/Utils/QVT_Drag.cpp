/*
 * Drags a panel by the pointer's offset from where the drag began. OnBeginDrag notes the panel's
 * and the pointer's positions, OnDrag adds the difference to the first of them, and ClampToArea
 * then corrects the result, so OnBeginDrag has to come first.
 */
#include "Scripts/Utils/QVT_Drag.h"

#include "Engine/Input/Input.h"
#include "Scripts/Utils/QVT_PinchZoomRotate.h"

using namespace Engine;

namespace {

// How much of the panel stays inside the area on each axis.
constexpr float UnitsKeptInside = 100;

}  // namespace

void QVT_Drag::Describe(Type<QVT_Drag>& type) {
    type.NeedsRect()
        .Field("dragObject", &QVT_Drag::dragObject)
        .Field("dragArea", &QVT_Drag::dragArea)
        .Field("dragReaction", &QVT_Drag::dragReaction);
}

void QVT_Drag::OnBeginDrag(const PointerEvent& event) {
    dragReaction.Raise();
    originalPanelLocalPosition = DragObjectInternal().LocalPosition();
    originalLocalPointerPosition = PointInArea(event);
}

void QVT_Drag::OnDrag(const PointerEvent& event) {
    const bool isPinch = Input::Touches().size() > 1;
    // Written at each drag event, so that a drag with one finger takes the flag back.
    if (const auto pinch = Object().Get<QVT_PinchZoomRotate>()) pinch->isActive = isPinch;
    if (isPinch) return;
    // Measured from the start of the drag, not from the last event, so what the clamp cuts off
    // does not add up when the pointer comes back.
    const Vec2 moved = PointInArea(event) - originalLocalPointerPosition;
    DragObjectInternal().SetLocalPosition(originalPanelLocalPosition + Vec3(moved, 0));
    ClampToArea();
}

RectTransform& QVT_Drag::DragObjectInternal() const {
    return dragObject ? *dragObject : GetRectTransform();
}

RectTransform& QVT_Drag::DragAreaInternal() const {
    if (dragArea) return *dragArea;
    RectTransform* outermost = &GetRectTransform();
    while (outermost->Parent() && outermost->Parent()->AsRect()) outermost = outermost->Parent()->AsRect();
    return *outermost;
}

Vec2 QVT_Drag::PointInArea(const PointerEvent& event) const {
    return Vec2(DragAreaInternal().ToLocal(Vec3(event.position, 0)));
}

void QVT_Drag::ClampToArea() const {
    RectTransform& panel = DragObjectInternal();
    const float scale = panel.LocalScale().x;
    const Rect area = DragAreaInternal().LocalRect();
    const Rect own = panel.LocalRect();
    // With an area from -500 to 500 and a panel from -200 to 200 at scale 1, the overhang is 400 -
    // 100 = 300, and the position is held between -600 and 600. A panel smaller than 100 units
    // gets a negative overhang.
    const Vec2 overhang = scale * own.size - UnitsKeptInside;
    const Vec2 lowest = area.min - scale * own.min - overhang;
    const Vec2 highest = area.Max() - scale * own.Max() + overhang;

    Vec3 position = panel.LocalPosition();
    for (const int axis : {0, 1}) {
        // Not std::clamp: in a very small area the bounds cross.
        position[axis] = position[axis] < lowest[axis] ? lowest[axis] : std::min(position[axis], highest[axis]);
    }
    panel.SetLocalPosition(position);
}
