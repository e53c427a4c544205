#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Math/Vectors.h"

namespace Engine {

// One thing that the player did. Positions are in pixels from the bottom left.
struct InputEvent {
    enum class Kind { MouseDown, MouseMove, MouseUp, TouchDown, TouchMove, TouchUp, Wheel, Text, Backspace, Enter };

    Kind kind = Kind::MouseMove;
    Vec2 position{0};
    // Tells the touches apart.
    std::int64_t finger = 0;
    // In notches; positive is away from the player.
    float wheel = 0;
    // UTF-8.
    std::string text;
    // When it happened, on the clock of Clock::Milliseconds; when it is not given, when it was pushed.
    std::optional<std::int64_t> milliseconds;
};

struct Touch {
    std::int64_t finger = 0;
    Vec2 position{0};
    // Since the previous frame.
    Vec2 movement{0};
};

// The pointer and the touches as they are in this frame. The pointer is the mouse's button 0, or the first finger to
// touch an empty screen.
namespace Input {

// Queues an event for the next frame. A frame takes events up to the first press or release of the pointer and leaves
// the rest for later frames, so that the quickest tap is still seen, and seen where it happened. A person's taps all
// count however slow the frames, but drumming does not pile up: a tap that still waits behind a later press is dropped
// as IsDropped says, and so are the oldest beyond a few, so that the player is answered where they press now. A tap
// goes whole, its press with its release; moves in a row are merged into the last.
void Push(InputEvent event);

// A tap whose press and release still wait in the queue behind a later press, in milliseconds.
struct WaitingTap {
    // From the press before it, of any hand, to its own.
    std::int64_t sincePressBefore = 0;
    // From its press to the next one.
    std::int64_t untilPressAfter = 0;
    std::int64_t waited = 0;
    // Its own and the next among them.
    std::size_t pressesInTheLastSecond = 0;
};

// Whether the tap is dropped rather than answered late: it was drummed, with a press before or after it sooner than a
// person taps or more presses in the last second than a person makes, or it has waited so long that the player has
// moved on.
bool IsDropped(const WaitingTap& tap);

// In this frame.
bool WasPressed();
bool WasReleased();
// From the frame of the press up to, but not including, that of the release.
bool IsHeld();
Vec2 Position();
// False while the last thing used was a finger that has since been lifted.
bool IsHovering();
float Wheel();

// The latest press went to a usable widget or to something that drags, so it is no press on what lies behind. Holds
// until the next press.
bool IsPressTaken();
void TakePress();

// In the order in which they came down.
const std::vector<Touch>& Touches();
// The device has a touch screen, or a touch has been seen.
bool IsTouchSupported();

// This frame's Text, Backspace and Enter events.
const std::vector<InputEvent>& Typed();
// Whether a text input has the focus, for which a platform may have to show a keyboard.
bool IsTextWanted();
void SetTextWanted(bool wanted);

}  // namespace Input
}  // namespace Engine
