#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "Engine/Math/Vectors.h"

namespace Engine {
class SceneObject;
}

// Plays the current world on a stepped clock, through the pointer, as a player would. Positions are in pixels from
// the bottom left. What cannot be done throws.
namespace Playtest {

inline constexpr float FrameSeconds = 1.f / 60;

// Nothing, or what a field or setting holds.
using Value = std::variant<std::monostate, bool, double, std::string>;

struct ReachableButton {
    std::string name;
    Engine::Vec2 center{0};
};

struct State {
    double time = 0;
    std::vector<std::string> scenes;
    // Of every label that can be seen, and of those among them whose text does not fit.
    std::vector<std::string> texts;
    std::vector<std::string> clipped;
    std::vector<ReachableButton> buttons;
};

struct BenchResult {
    double medianFrameMs = 0;
    double slowFrameMs = 0;  // the 99th percentile
    double medianLogicMs = 0;
    int drawCalls = 0;  // the most in any frame
};

void Wait(float seconds);

// A press and a release, one frame each; whatever is on top there gets them.
void TapAt(Engine::Vec2 point);
// At the centre of the object that "Class.field" refers to, which must be active and on the screen.
void Tap(std::string_view field);
void Drag(Engine::Vec2 from, Engine::Vec2 to, float seconds);

// Of "Class.field". A label reads as its text; any other reference as whether its object is active.
Value Get(std::string_view field);
Value Setting(std::string_view key);
State GetState();

void Shot(const std::string& pngPath);
// Runs and draws that many frames, and waits for each to be finished.
BenchResult Bench(int frames);

// Where an object of a canvas or of the world is seen; nothing when that is off the screen.
std::optional<Engine::Vec2> ScreenPointOf(const Engine::SceneObject& object);

}  // namespace Playtest
