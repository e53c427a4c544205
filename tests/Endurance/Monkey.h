#pragma once

#include <functional>
#include <optional>

#include "Endurance/Dice.h"
#include "Engine/Engine.h"
#include "Engine/Input/Input.h"

// Taps, double-taps, drags and storms of clicks in the current world, and does not wait for anything. It aims at
// buttons and cards often enough to get through chapters, and takes nothing for granted about the scenes, which may be
// damaged.
class Monkey {
public:
    Monkey(unsigned seed, float frameSeconds);

    // One gesture, and a few frames after it.
    void Act();
    void Rest(int frames);

    std::function<void()> afterEachFrame;

private:
    using Kind = Engine::InputEvent::Kind;

    Vec2 Aim();
    Vec2 Anywhere();
    std::optional<Vec2> AButton();
    std::optional<Vec2> ACard();

    void Tap(Vec2 point);
    void Drag(Vec2 from, Vec2 to);
    void TapWithTwoFingers(Vec2 first, Vec2 second);
    // Clicks or touches by the dozen a frame, or a drag of a thousand moves, and then a tap, which must be seen at
    // once.
    void Storm(Vec2 point);
    // Now and then with no frame before the next event.
    void Do(Kind kind, Vec2 point, int finger = 0);

    Dice dice;
    float frameSeconds;
    // Some monkeys are wilder than others.
    std::size_t aimlessOneIn;
    Vec2 lastTap{0};
    // Where the card lay that was wanted but off the screen.
    std::optional<Vec2> outOfSight;
};
