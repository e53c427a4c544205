/*
 * Turns gestures into input events for the current world. Mouse, wheel and text events end in
 * Perform, which runs one frame, so a press and its release fall in separate frames; touches wait
 * in the queue for the caller's next step.
 */
#include "Support/Gestures.h"

#include "Engine/Input/Input.h"
#include "Engine/Ui/UiQueries.h"
#include "Support/WorldTest.h"

using namespace Engine;
using Kind = InputEvent::Kind;

namespace {

void Perform(InputEvent event) {
    Input::Push(std::move(event));
    World::Current().RunFrame(WorldTest::FrameSeconds);
}

}  // namespace

void PressAt(Vec2 point) {
    Perform({Kind::MouseDown, point});
}

void MovePointerTo(Vec2 point) {
    Perform({Kind::MouseMove, point});
}

void ReleaseAt(Vec2 point) {
    Perform({Kind::MouseUp, point});
}

void TapAt(Vec2 point) {
    PressAt(point);
    ReleaseAt(point);
}

void Tap(const SceneObject& object) {
    TapAt(CenterOf(object));
}

void Tap(const Ref<Component>& component) {
    Tap(component->Object());
}

Vec2 CenterOf(const SceneObject& object) {
    return Ui::ScreenCenter(object.GetRectTransform());
}

void Drag(Vec2 from, Vec2 to, int frames) {
    PressAt(from);
    // Counting starts at 1 because the press already stands at the start: 0 to 100 in 10 frames
    // visits 10, 20 and so on to 100.
    for (int frame = 1; frame <= frames; ++frame) {
        MovePointerTo(glm::mix(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    }
    ReleaseAt(to);
}

void TurnWheel(Vec2 point, float notches) {
    // Queued without a frame of its own, so the move precedes the wheel event within the same
    // frame.
    Input::Push({Kind::MouseMove, point});
    Perform({.kind = Kind::Wheel, .wheel = notches});
}

void TypeText(const std::string& text) {
    Perform({.kind = Kind::Text, .text = text});
}

void TouchDown(std::int64_t finger, Vec2 point) {
    Input::Push({Kind::TouchDown, point, finger});
}

void TouchMove(std::int64_t finger, Vec2 point) {
    Input::Push({Kind::TouchMove, point, finger});
}

void TouchUp(std::int64_t finger, Vec2 point) {
    Input::Push({Kind::TouchUp, point, finger});
}
