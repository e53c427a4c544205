#include "Engine/Input/Input.h"

#include <algorithm>
#include <deque>
#include <optional>

#include "Engine/Core/World.h"
#include "Engine/Ports/Device.h"

namespace Engine {
namespace {

using Kind = InputEvent::Kind;

// Turns the queue of events into the state of one frame.
class InputState final : public System {
public:
    void Run(Phase phase) override {
        if (phase != Phase::Input) return;
        pressed = released = false;
        wheel = 0;
        typed.clear();
        for (Touch& touch : touches) touch.movement = Vec2(0);
        while (!queue.empty() && !pressed && !released) {
            Apply(queue.front());
            queue.pop_front();
        }
    }

    std::deque<InputEvent> queue;
    std::vector<Touch> touches;
    std::vector<InputEvent> typed;
    Vec2 position{0};
    float wheel = 0;
    bool pressed = false;
    bool held = false;
    bool released = false;
    bool hovering = false;
    bool pressTaken = false;
    bool wasTouched = false;
    bool textWanted = false;

private:
    void Apply(const InputEvent& event) {
        switch (event.kind) {
            case Kind::MouseDown:
            case Kind::MouseMove:
            case Kind::MouseUp: return ApplyMouse(event);
            case Kind::TouchDown: return AddTouch(event);
            case Kind::TouchMove:
            case Kind::TouchUp: return ApplyTouch(event);
            case Kind::Wheel: wheel += event.wheel; return;
            case Kind::Text:
            case Kind::Backspace:
            case Kind::Enter: return typed.push_back(event);
        }
    }

    void ApplyMouse(const InputEvent& event) {
        if (pointerFinger) return;
        position = event.position;
        hovering = true;
        if (event.kind != Kind::MouseMove) SetHeld(event.kind == Kind::MouseDown);
    }

    void AddTouch(const InputEvent& event) {
        wasTouched = true;
        if (std::ranges::find(touches, event.finger, &Touch::finger) != touches.end()) return;
        touches.push_back({event.finger, event.position});
        if (touches.size() > 1 || held) return;
        pointerFinger = event.finger;
        position = event.position;
        hovering = true;
        SetHeld(true);
    }

    void ApplyTouch(const InputEvent& event) {
        const auto touch = std::ranges::find(touches, event.finger, &Touch::finger);
        if (touch == touches.end()) return;
        touch->movement += event.position - touch->position;
        touch->position = event.position;
        if (pointerFinger == event.finger) position = event.position;
        if (event.kind != Kind::TouchUp) return;

        touches.erase(touch);
        if (pointerFinger != event.finger) return;
        pointerFinger.reset();
        hovering = false;
        SetHeld(false);
    }

    void SetHeld(bool value) {
        if (held == value) return;
        held = pressed = value;
        released = !value;
        if (pressed) pressTaken = false;
    }

    std::optional<std::int64_t> pointerFinger;
};

InputState& State() {
    return World::Current().Use<InputState>();
}

}  // namespace

void Input::Push(InputEvent event) {
    State().queue.push_back(std::move(event));
}

bool Input::WasPressed() {
    return State().pressed;
}

bool Input::WasReleased() {
    return State().released;
}

bool Input::IsHeld() {
    return State().held;
}

Vec2 Input::Position() {
    return State().position;
}

bool Input::IsHovering() {
    return State().hovering;
}

float Input::Wheel() {
    return State().wheel;
}

bool Input::IsPressTaken() {
    return State().pressTaken;
}

void Input::TakePress() {
    State().pressTaken = true;
}

const std::vector<Touch>& Input::Touches() {
    return State().touches;
}

bool Input::IsTouchSupported() {
    return State().wasTouched || Port<Device>().SupportsTouch();
}

const std::vector<InputEvent>& Input::Typed() {
    return State().typed;
}

bool Input::IsTextWanted() {
    return State().textWanted;
}

void Input::SetTextWanted(bool wanted) {
    State().textWanted = wanted;
}

}  // namespace Engine
