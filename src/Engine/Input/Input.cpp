#include "Engine/Input/Input.h"

#include <algorithm>
#include <deque>
#include <limits>
#include <map>
#include <optional>
#include <utility>

#include "Engine/Core/World.h"
#include "Engine/Ports/Clock.h"
#include "Engine/Ports/Device.h"

namespace Engine {
namespace {

using Kind = InputEvent::Kind;

// Taps that wait their turn behind others, such as those of a double tap that came within one frame. Beyond these a
// player is no longer tapping but drumming, and the oldest go.
constexpr std::size_t MostWaitingTaps = 3;
// Nobody taps twenty times a second, not even with two fingers: a press that follows another sooner than this is
// drumming or a machine. Nor do more presses than that in a second come from a person, however they are spread over
// the frames.
constexpr std::int64_t QuickestTapMilliseconds = 50;
constexpr std::size_t MostTapsASecond = 20;
constexpr std::int64_t SecondInMilliseconds = 1000;
// A tap unanswered for this long, which the player has followed with another, is one they have moved on from. It is
// far longer than two frames at any rate a game is played at, so a person's taps are never lost to it: a tap takes two
// frames, one for its press and one for its release, and at four frames a second one waits half a second at most.
constexpr std::int64_t StaleTapMilliseconds = 1000;
// Far more than a frame brings, however long it was: moves are merged, so this is typing or a storm.
constexpr std::size_t MostQueuedEvents = 1024;

bool IsPress(Kind kind) {
    return kind == Kind::MouseDown || kind == Kind::TouchDown;
}

bool IsMove(Kind kind) {
    return kind == Kind::MouseMove || kind == Kind::TouchMove;
}

// The mouse's button, or a finger: each is pressed and released on its own.
using Hand = std::pair<bool, std::int64_t>;
constexpr Hand Mouse{false, 0};

std::optional<Hand> HandOf(const InputEvent& event) {
    switch (event.kind) {
        case Kind::MouseDown:
        case Kind::MouseMove:
        case Kind::MouseUp: return Mouse;
        case Kind::TouchDown:
        case Kind::TouchMove:
        case Kind::TouchUp: return Hand{true, event.finger};
        default: return {};
    }
}

// Turns the queue of events into the state of one frame.
class InputState final : public System {
public:
    struct Queued {
        InputEvent event;
        // When it happened, on the clock port.
        std::int64_t milliseconds = 0;
        // For a press, since the one before it.
        std::int64_t sincePressBefore = 0;
    };

    void Run(Phase phase) override {
        if (phase != Phase::Input) return;
        pressed = released = false;
        wheel = 0;
        typed.clear();
        for (Touch& touch : touches) touch.movement = Vec2(0);
        DropWaitingTaps(Port<Clock>().Milliseconds());
        while (!queue.empty() && !pressed && !released) {
            Apply(queue.front().event);
            queue.pop_front();
        }
    }

    void Push(InputEvent event) {
        if (!queue.empty() && Merge(queue.back().event, event)) return;
        const std::int64_t milliseconds = event.milliseconds.value_or(Port<Clock>().Milliseconds());
        std::int64_t sincePressBefore = std::numeric_limits<std::int64_t>::max();
        if (IsPress(event.kind)) {
            if (!recentPresses.empty()) sincePressBefore = milliseconds - recentPresses.back();
            recentPresses.push_back(milliseconds);
            if (recentPresses.size() > MostTapsASecond + 1) recentPresses.pop_front();
        }
        queue.push_back({std::move(event), milliseconds, sincePressBefore});
        if (queue.size() > MostQueuedEvents) Overflow();
    }

    std::deque<Queued> queue;
    // When the latest presses came, one more than a person could make in a second.
    std::deque<std::int64_t> recentPresses;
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
    // A press and the release that ends it, as they lie in the queue.
    struct Tap {
        std::size_t press = 0;
        std::size_t release = 0;
    };

    // What the queue will do once it is applied: its taps, and the releases that will find nothing held.
    struct Reading {
        std::vector<Tap> taps;
        std::vector<std::size_t> idleReleases;
    };

    // Moves in a row end where the last does, and a touch's movement adds up the same, so only the last is kept.
    static bool Merge(InputEvent& last, const InputEvent& next) {
        if (last.kind != next.kind) return false;
        if (next.kind == Kind::Wheel) {
            last.wheel += next.wheel;
            return true;
        }
        if (!IsMove(next.kind) || last.finger != next.finger) return false;
        last.position = next.position;
        return true;
    }

    Reading Read() const {
        // Where each hand's press lies while it is down: at no place when it was applied before.
        std::map<Hand, std::optional<std::size_t>> down;
        if (held && !pointerFinger) down.emplace(Mouse, std::nullopt);
        for (const Touch& touch : touches) down.emplace(Hand{true, touch.finger}, std::nullopt);

        Reading reading;
        for (std::size_t index = 0; index < queue.size(); ++index) {
            const InputEvent& event = queue[index].event;
            const auto hand = HandOf(event);
            if (!hand) continue;
            if (IsPress(event.kind)) {
                down.try_emplace(*hand, index);
            } else if (event.kind == Kind::MouseUp || event.kind == Kind::TouchUp) {
                const auto found = down.find(*hand);
                if (found == down.end()) {
                    reading.idleReleases.push_back(index);
                    continue;
                }
                if (found->second) reading.taps.push_back({*found->second, index});
                down.erase(found);
            }
        }
        std::ranges::sort(reading.taps, {}, &Tap::press);
        return reading;
    }

    // The taps that wait behind a later press go as IsDropped says; and beyond a few waiting taps, the oldest do. The
    // presses of a pinch overlap, so neither of them follows the other.
    void DropWaitingTaps(std::int64_t now) {
        if (queue.empty()) return;
        const auto pressesInTheLastSecond = static_cast<std::size_t>(
            std::ranges::count_if(recentPresses, [now](std::int64_t at) { return now - at < SecondInMilliseconds; }));
        std::vector<std::size_t> presses;
        for (std::size_t index = 0; index < queue.size(); ++index) {
            if (IsPress(queue[index].event.kind)) presses.push_back(index);
        }
        const Reading reading = Read();
        std::vector<bool> dropped(queue.size());
        std::size_t left = reading.taps.size();
        for (const Tap& tap : reading.taps) {
            const auto next = std::ranges::upper_bound(presses, tap.release);
            const Queued& press = queue[tap.press];
            const bool isDropped = next != presses.end() &&
                                   Input::IsDropped({.sincePressBefore = press.sincePressBefore,
                                                     .untilPressAfter = queue[*next].milliseconds - press.milliseconds,
                                                     .waited = now - press.milliseconds,
                                                     .pressesInTheLastSecond = pressesInTheLastSecond});
            if (!isDropped && left <= MostWaitingTaps) continue;
            DropTap(tap, dropped);
            --left;
        }
        Erase(dropped);
    }

    // Drops what means least first: releases of nothing, then whole taps, then anything but a release. A press is
    // never left without its release, nor a release that ends something without it.
    void Overflow() {
        constexpr std::size_t Kept = MostQueuedEvents / 2;
        const Reading reading = Read();
        std::vector<bool> dropped(queue.size());
        std::size_t count = queue.size();
        const auto drop = [&](std::size_t index) {
            if (count > Kept && !dropped[index]) {
                dropped[index] = true;
                --count;
            }
        };
        for (const std::size_t index : reading.idleReleases) drop(index);
        for (const Tap& tap : reading.taps) {
            if (count > Kept) count -= std::min(count, DropTap(tap, dropped));
        }
        for (std::size_t index = 0; index < queue.size() && count > Kept; ++index) {
            const Kind kind = queue[index].event.kind;
            if (kind != Kind::MouseUp && kind != Kind::TouchUp) drop(index);
        }
        Erase(dropped);
    }

    // The press, the release and the finger's moves between them; what other hands did in the meantime stays, and so
    // do the mouse's moves, which go on hovering. Answers how many events it dropped.
    std::size_t DropTap(const Tap& tap, std::vector<bool>& dropped) const {
        const auto hand = HandOf(queue[tap.press].event);
        std::size_t count = 0;
        for (std::size_t index = tap.press; index <= tap.release; ++index) {
            const bool isTheTap = HandOf(queue[index].event) == hand && queue[index].event.kind != Kind::MouseMove;
            if (isTheTap && !dropped[index]) {
                dropped[index] = true;
                ++count;
            }
        }
        return count;
    }

    void Erase(const std::vector<bool>& dropped) {
        if (std::ranges::find(dropped, true) == dropped.end()) return;
        std::deque<Queued> kept;
        for (std::size_t index = 0; index < queue.size(); ++index) {
            if (!dropped[index] && !(kept.size() > 0 && Merge(kept.back().event, queue[index].event))) {
                kept.push_back(std::move(queue[index]));
            }
        }
        queue = std::move(kept);
    }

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
    State().Push(std::move(event));
}

bool Input::IsDropped(const WaitingTap& tap) {
    const bool isHurried = tap.sincePressBefore < QuickestTapMilliseconds;
    const bool isOvertaken = tap.untilPressAfter < QuickestTapMilliseconds;
    const bool isDrumming = tap.pressesInTheLastSecond > MostTapsASecond;
    const bool isStale = tap.waited >= StaleTapMilliseconds;
    return isHurried || isOvertaken || isDrumming || isStale;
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
