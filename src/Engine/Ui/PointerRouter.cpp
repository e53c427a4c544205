/*
 * Compares the pointer with the previous frame and delivers enter, exit, press, drag, click and
 * wheel events to handlers in the scene. Run finds the topmost graphic and updates the hover
 * first, then handles press or movement, then release and wheel. The targets chosen at the press
 * are kept until the release, wherever the pointer goes meanwhile. One `event` is reused
 * throughout, so `pressPosition` lasts from press to release.
 */
#include "Engine/Ui/PointerRouter.h"

#include <algorithm>

#include "Engine/Core/Globals.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Input/Input.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/UiQueries.h"
#include "Engine/Ui/Widget.h"

namespace Engine {
namespace {

// A press becomes a drag after this share of the screen's height: more than a finger slips in a tap.
constexpr float DragThreshold = 0.008f;

template <class Handler>
bool IsRunningHandler(const Component& component) {
    return component.IsRunning() && dynamic_cast<const Handler*>(&component);
}

// A running widget that is not usable still counts here, so a press on it does not pass to a
// handler further up.
template <class Handler>
Ref<SceneObject> NearestWith(const Ref<SceneObject>& start) {
    for (SceneObject* object = start.Get(); object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            if (IsRunningHandler<Handler>(*component)) return object;
        }
    }
    return nullptr;
}

// Whether a handler of the object would act on a press: a widget only while it is usable.
template <class Handler>
bool Answers(const Ref<SceneObject>& object) {
    if (!object) return false;
    return std::ranges::any_of(object->Components(), [](const auto& component) {
        const auto* widget = dynamic_cast<const Widget*>(component.get());
        return IsRunningHandler<Handler>(*component) && (!widget || widget->IsUsable());
    });
}

template <class Handler>
void Deliver(const Ref<SceneObject>& object, void (Handler::*handle)(const PointerEvent&), const PointerEvent& event) {
    if (!object) return;
    for (const Ref<Component>& component : object->GetAll<Component>()) {
        // Checked right before each call, since an earlier handler may have destroyed or stopped
        // this component.
        if (!component || !IsRunningHandler<Handler>(*component)) continue;
        Guarded(component, [&] { (dynamic_cast<Handler&>(*component).*handle)(event); });
    }
}

}  // namespace

void PointerRouter::Run(Phase phase) {
    if (phase != Phase::Pointer) return;
    // Must come before the position is overwritten.
    event.movement = Input::Position() - event.position;
    event.position = Input::Position();
    event.wheel = Input::Wheel();
    const bool moved = event.movement != Vec2(0);
    // With a resting pointer nothing is looked up, not even the hover.
    if (!moved && !Input::WasPressed() && !Input::WasReleased() && event.wheel == 0) return;

    const Ref<Graphic> topmost = Ui::TopmostAt(event.position);
    const Ref<SceneObject> hit = topmost ? &topmost->Object() : nullptr;
    Hover(hit);
    // A press and a release in the same frame are both handled, in that order. A press frame never
    // counts as movement.
    if (Input::WasPressed()) {
        Press(hit);
    } else if (moved) {
        Move();
    }
    if (Input::WasReleased()) Release(hit);
    if (event.wheel != 0) Deliver(NearestWith<WheelHandler>(hit), &WheelHandler::OnWheel, event);
    // A pointer that does not hover leaves everything once its other events are delivered.
    if (!Input::IsHovering()) Hover(nullptr);
}

void PointerRouter::Hover(const Ref<SceneObject>& object) {
    std::vector<Ref<SceneObject>> chain;
    for (SceneObject* link = object.Get(); link; link = link->Parent()) chain.emplace_back(link);
    for (const auto& link : hovered) {
        // Moving between two buttons on one panel, the first hears an exit and the second an
        // enter; the panel is in both chains and hears nothing.
        if (std::ranges::count(chain, link) == 0) Deliver(link, &HoverHandler::OnPointerExit, event);
    }
    for (const auto& link : chain) {
        if (std::ranges::count(hovered, link) == 0) Deliver(link, &HoverHandler::OnPointerEnter, event);
    }
    hovered = std::move(chain);
}

void PointerRouter::Press(const Ref<SceneObject>& hit) {
    event.pressPosition = event.position;
    // The way from the pointer's last position to the press is not a drag.
    event.movement = Vec2(0);
    // Both targets are looked up separately: for a button in a scroll view, the button takes the
    // press and the view the drag.
    pressTarget = NearestWith<PressHandler>(hit);
    dragTarget = NearestWith<DragHandler>(hit);
    // A graphic that nothing answers, such as a bar or a plate, still hides what lies under it on the canvases, but
    // leaves the press to the scene behind.
    if (Answers<PressHandler>(pressTarget) || Answers<DragHandler>(dragTarget)) Input::TakePress();
    Deliver(pressTarget, &PressHandler::OnPointerDown, event);
}

void PointerRouter::Move() {
    // Empty between presses too, so plain hovering ends here.
    if (!dragTarget) return;
    if (!dragging) {
        // On a screen 1080 pixels high the threshold is 8.64 pixels.
        if (glm::distance(event.position, event.pressPosition) < DragThreshold * Screen::Size().y) return;
        dragging = true;
        Deliver(dragTarget, &DragHandler::OnBeginDrag, event);
        // Emptying the target tells the button its press is over and keeps the later release from
        // clicking it.
        if (pressTarget != dragTarget) Deliver(std::exchange(pressTarget, {}), &PressHandler::OnPointerUp, event);
    }
    // The first drag event follows OnBeginDrag in the same frame. Its movement covers this frame
    // alone, not the way since the press.
    Deliver(dragTarget, &DragHandler::OnDrag, event);
}

void PointerRouter::Release(const Ref<SceneObject>& hit) {
    Deliver(pressTarget, &PressHandler::OnPointerUp, event);
    // If both are null, Deliver does nothing.
    if (pressTarget == NearestWith<PressHandler>(hit)) Deliver(pressTarget, &PressHandler::OnPointerClick, event);
    // OnEndDrag is sent only if the threshold was passed, and so pairs with OnBeginDrag.
    if (std::exchange(dragging, false)) Deliver(dragTarget, &DragHandler::OnEndDrag, event);
    pressTarget = nullptr;
    dragTarget = nullptr;
}

}  // namespace Engine
