/*
 * Plays at random from seeded dice: an act picks a gesture and a place for it, pushes the events
 * to the input queue and runs frames so that the world takes them. A place is a button by
 * preference, then a card, then the last tap, with now and then a point anywhere. Acts depend on
 * those before them, through the last tapped point and through a card found off the screen, which
 * makes the next act a drag towards it.
 */
#include "Endurance/Monkey.h"

#include <algorithm>
#include <array>

#include "Engine/Core/World.h"
#include "Engine/Ports/Clock.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scenes/SceneList.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/UiQueries.h"
#include "Scripts/Card/CardController.h"

using namespace Engine;

namespace {

struct Appeal {
    std::string_view pathPart;
    std::size_t weight;
};

// With all buttons alike, no chapter would get far.
constexpr std::size_t UsualWeight = 20;
constexpr std::array Appeals{
    Appeal{"/MainButton", 200},
    Appeal{"/Continue", 200},
    Appeal{"/Resume", 100},
    Appeal{"/Approaches/", 60},
    Appeal{"/PauseButton", 4},
    Appeal{"PauseMenu/Options/Restart", 1},
    Appeal{"PauseMenu/Options/MainMenu", 1},
};
// Of pressing none.
constexpr std::size_t IdleWeight = 100;

// The first match in the table wins, so where two parts could fit one path their order matters.
std::size_t WeightOf(const std::string& path) {
    for (const auto& [pathPart, weight] : Appeals) {
        if (path.find(pathPart) != std::string::npos) return weight;
    }
    return UsualWeight;
}

bool IsOnScreen(Vec2 point) {
    return Rect{Vec2(0), Screen::Size()}.Contains(point);
}

}  // namespace

// Drawn once, so one monkey stays as aimless as it began. The dice must be declared before
// aimlessOneIn, since members are initialised in the order of their declaration.
Monkey::Monkey(unsigned seed, float frameSeconds)
    : dice(seed), frameSeconds(frameSeconds), aimlessOneIn(dice.AnyOf(std::array<std::size_t, 3>{3, 8, 20})) {}

void Monkey::Act() {
    const int roll = dice.Between(1, 100);
    if (outOfSight) {
        const Vec2 middle = Screen::Size() / 2.f;
        // The drag goes opposite to the card's offset, by half a screen at most each way. On 1000
        // by 600 a card at (1300, 400) is off by (800, 100), cut to (500, 100), so the drag ends
        // at (0, 200). The exchange forgets the card, so it is tried once.
        Drag(middle, middle - glm::clamp(*std::exchange(outOfSight, {}) - middle, -middle, middle));
    } else if (roll <= 62) {
        Tap(Aim());
    } else if (roll <= 80) {
        Tap(Aim());
        Rest(dice.Between(0, 6));
        Tap(lastTap);
    } else if (roll <= 85) {
        Tap(lastTap);
    } else if (roll <= 95) {
        // Drawn in a statement of its own: the order in which arguments are evaluated is
        // unspecified, and a seed must give the same play everywhere.
        const Vec2 from = Aim();
        Drag(from, Anywhere());
    } else if (roll == 96) {
        Storm(Aim());
    } else {
        const Vec2 first = Aim();
        TapWithTwoFingers(first, Aim());
    }
    Rest(dice.OneIn(10) ? dice.Between(5, 20) : dice.Between(0, 3));
}

// Frames are run nowhere else here, so afterEachFrame sees them all.
void Monkey::Rest(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        World::Current().RunFrame(frameSeconds);
        if (afterEachFrame) afterEachFrame();
    }
}

Vec2 Monkey::Aim() {
    if (dice.OneIn(aimlessOneIn)) return Anywhere();
    if (const auto button = AButton()) return *button;
    return ACard().value_or(lastTap);
}

Vec2 Monkey::Anywhere() {
    const float x = dice.Fraction();
    return Vec2(x, dice.Fraction()) * Screen::Size();
}

std::optional<Vec2> Monkey::AButton() {
    const auto buttons = Ui::ReachableButtons();
    std::vector<std::size_t> bounds;
    std::size_t total = 0;
    for (const auto& button : buttons) bounds.push_back(total += WeightOf(button->Object().Path()));
    // The bounds are running totals. Weights 200 and 20 give 200 and 220, and a draw below 320: 0
    // to 199 takes the first button, 200 to 219 the second, and the rest none.
    const auto chosen = std::ranges::upper_bound(bounds, dice.Below(total + IdleWeight));
    if (chosen == bounds.end()) return {};
    return Ui::ScreenCenter(buttons[static_cast<std::size_t>(chosen - bounds.begin())]->GetRectTransform());
}

std::optional<Vec2> Monkey::ACard() {
    const auto board = SceneObject::Find("Board");
    const auto camera = Camera::Main();
    if (!board || !camera) return {};
    auto cards = board->GetAllInChildren<CardController>();
    if (!dice.OneIn(5)) std::erase_if(cards, [](const auto& card) { return !card->isClickable || card->isVisited; });
    if (cards.empty()) return {};

    const Ref<CardController> card = dice.AnyOf(cards);
    // Mostly clear of the popup that may lie over it, which a press would close.
    if (!card->isClickOnBoardEnabled && !dice.OneIn(aimlessOneIn)) return Vec2(dice.Fraction() * Screen::Size().x, 0);
    const Vec2 point(camera->WorldToScreen(card->GetTransform().Position()));
    if (IsOnScreen(point)) return point;
    // Without the check for finite numbers, a point that cannot be projected would become the end
    // of a drag.
    if (card->isClickOnBoardEnabled && std::isfinite(point.x + point.y)) outOfSight = point;
    return {};
}

void Monkey::Tap(Vec2 point) {
    lastTap = point;
    Do(Kind::MouseDown, point);
    // The screen may change under a press that is held.
    if (dice.OneIn(20)) Rest(dice.Between(1, 15));
    Do(Kind::MouseUp, point);
}

void Monkey::Drag(Vec2 from, Vec2 to) {
    const int steps = dice.Between(1, 4);
    Do(Kind::MouseDown, from);
    for (int step = 1; step <= steps; ++step) {
        // The last step lands exactly on the end, before the release there.
        Do(Kind::MouseMove, glm::mix(from, to, static_cast<float>(step) / static_cast<float>(steps)));
    }
    Do(Kind::MouseUp, to);
}

void Monkey::TapWithTwoFingers(Vec2 first, Vec2 second) {
    const std::array points{first, second};
    const int liftedFirst = dice.Between(0, 1);
    // Both fingers are down before either lifts, and either may lift first.
    for (const int finger : {0, 1}) Do(Kind::TouchDown, points[static_cast<std::size_t>(finger)], finger);
    for (const int finger : {liftedFirst, 1 - liftedFirst})
        Do(Kind::TouchUp, points[static_cast<std::size_t>(finger)], finger);
}

// One to sixty presses a frame, as a storm brings them, which goes on until the second before the tap after it has
// brought more than anyone presses in one: fewer may be a person's quick taps, which all count.
void Monkey::Storm(Vec2 point) {
    constexpr std::size_t MostPressesOfAPerson = 20;
    const int shape = dice.Between(0, 2);
    std::vector<std::int64_t> presses;
    const auto isStorm = [&] {
        // The tap after it is judged within two frames.
        const std::int64_t judged = Port<Clock>().Milliseconds() + std::llround(2000 * frameSeconds) + 1;
        // At 0.02 s a frame, judged is 41 ms ahead, so a press 959 ms old is already dropped.
        std::erase_if(presses, [judged](std::int64_t at) { return judged - at >= 1000; });
        return presses.size() > MostPressesOfAPerson;
    };
    // Past the drawn number the count goes below zero, and frames go on until enough presses are
    // recent.
    for (int frames = dice.Between(1, 40); frames > 0 || !isStorm(); --frames) {
        for (int events = dice.Between(1, 60); events > 0; --events) {
            presses.push_back(Port<Clock>().Milliseconds());
            if (shape == 0) {
                Input::Push({Kind::MouseDown, point});
                Input::Push({Kind::MouseUp, point});
            } else if (shape == 1) {
                const int finger = dice.Between(0, 9);
                Input::Push({Kind::TouchDown, Anywhere(), finger});
                Input::Push({Kind::TouchUp, Anywhere(), finger});
            } else {
                Input::Push({Kind::MouseDown, point});
                for (int move = 0; move < 1000; ++move) Input::Push({Kind::MouseMove, Anywhere()});
                Input::Push({Kind::MouseUp, point});
            }
        }
        Rest(1);
    }
    // What the storm left is a release under way, and then the tap.
    const Vec2 tap = Anywhere();
    Input::Push({Kind::MouseDown, tap});
    Input::Push({Kind::MouseUp, tap});
    bool isSeen = false;
    for (int frame = 0; frame < 2 && !isSeen; ++frame) {
        Rest(1);
        // The place is compared too, or a press left over from the storm could pass for the tap.
        isSeen = Input::WasPressed() && Input::Position() == tap;
    }
    EXPECT_TRUE(isSeen) << "a tap after a storm waited";
    Rest(1);
    EXPECT_FALSE(Input::IsHeld()) << "a storm left a press without its release";
    lastTap = tap;
}

void Monkey::Do(Kind kind, Vec2 point, int finger) {
    Input::Push({kind, point, finger});
    // Without a frame between them, this event and the next reach the world together.
    Rest(dice.OneIn(8) ? 0 : 1);
}
