#include "Engine/Ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Globals.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Data/Type.h"

namespace Engine {
namespace {

constexpr float UnitsPerNotch = 120;
// The share of its speed that a flung content still has a second later.
constexpr float SpeedKept = 0.05f;
// In units a second.
constexpr float RestingSpeed = 5;
// The newest frame's share in the speed of a drag.
constexpr float SpeedSmoothing = 0.4f;

}  // namespace

void ScrollView::Describe(Type<ScrollView>& type) {
    type.NeedsRect().Field("content", &ScrollView::content);
}

float ScrollView::Offset() const {
    return content->LocalPosition().y + content->LocalRect().Max().y - GetRectTransform().LocalRect().Max().y;
}

void ScrollView::SetOffset(float offset) {
    const float hidden = std::max(content->Size().y - GetRectTransform().Size().y, 0.f);
    const float change = std::clamp(offset, 0.f, hidden) - Offset();
    if (change != 0) content->SetAnchoredPosition(content->AnchoredPosition() + Vec2(0, change));
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const Transform& view = GetTransform();
    const Vec3 position(event.position, 0);
    draggedThisFrame = view.ToLocal(position).y - view.ToLocal(position - Vec3(event.movement, 0)).y;
    SetOffset(Offset() + draggedThisFrame);
}

void ScrollView::OnWheel(const PointerEvent& event) {
    speed = 0;
    SetOffset(Offset() - event.wheel * UnitsPerNotch);
}

void ScrollView::OnFrame() {
    const float seconds = Time::Delta();
    const float dragged = std::exchange(draggedThisFrame, 0);
    if (!content || seconds <= 0) return;
    if (dragging) {
        speed = std::lerp(speed, dragged / seconds, SpeedSmoothing);
        return;
    }
    speed = std::abs(speed) < RestingSpeed ? 0 : speed * std::pow(SpeedKept, seconds);
    // Also at rest: the content may have become shorter.
    SetOffset(Offset() + speed * seconds);
}

void ScrollView::OnDisable() {
    dragging = false;
    speed = 0;
}

}  // namespace Engine
