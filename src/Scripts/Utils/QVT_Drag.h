#pragma once

#include "Engine/Engine.h"
#include "Engine/Ui/PointerHandlers.h"

// Moves a panel with the pointer, keeping some of it inside an area. A second finger hands over to the
// QVT_PinchZoomRotate on the same object.
class QVT_Drag : public Engine::Component, public Engine::DragHandler {
public:
    static void Describe(Engine::Type<QVT_Drag>& type);

    void OnBeginDrag(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override;

    // By default its own rectangle.
    Ref<Engine::RectTransform> dragObject;
    // By default the outermost rectangle around its own.
    Ref<Engine::RectTransform> dragArea;
    // When a drag begins.
    Event<> dragReaction;

private:
    Engine::RectTransform& DragObjectInternal() const;
    Engine::RectTransform& DragAreaInternal() const;
    Vec2 PointInArea(const Engine::PointerEvent& event) const;
    void ClampToArea() const;

    Vec2 originalLocalPointerPosition{0};
    Vec3 originalPanelLocalPosition{0};
};
