/*
 * Reads and sets the state of whichever world is current at the time of the call, and keeps none
 * of its own.
 */
#include "Engine/Core/Globals.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/World.h"

namespace Engine {

double Time::Now() {
    return World::Current().clock.now;
}

float Time::Delta() {
    return World::Current().clock.delta;
}

float Time::SmoothedDelta() {
    return World::Current().clock.smoothedDelta;
}

std::int64_t Time::Frame() {
    return World::Current().clock.frame;
}

void Time::SetScale(float scale) {
    World::Current().clock.scale = std::max(scale, 0.f);
}

// The standard distributions differ between libraries, and a seed must replay the same game everywhere.
int Random::Range(int least, int limit) {
    if (limit <= least) return least;
    // Widened before subtracting, as the span from -2000000000 to 2000000000 does not fit an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{limit} - least);
    // Scales a 32-bit draw down to the span: for Range(1, 7) the span is 6, and a draw of
    // 2147483648 gives 3, so the result is 4.
    return static_cast<int>(least + static_cast<std::int64_t>((World::Current().random() * span) >> 32));
}

float Random::Range(float least, float most) {
    return std::lerp(least, most, Value());
}

float Random::Value() {
    return static_cast<float>(static_cast<double>(World::Current().random()) / std::mt19937::max());
}

Vec2 Screen::Size() {
    return World::Current().screenSize;
}

}  // namespace Engine
