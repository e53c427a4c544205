#pragma once

#include <cstdint>

#include "Engine/Math/Vectors.h"

// Shorthands for the current world's clock, random generator and screen.
namespace Engine {

namespace Time {
// Game time in seconds.
double Now();
// The length of this frame in seconds.
float Delta();
float SmoothedDelta();
std::int64_t Frame();
void SetScale(float scale);
}  // namespace Time

namespace Random {
// From `least` up to but not including `limit`; `least` when that range is empty.
int Range(int least, int limit);
float Range(float least, float most);
// From 0 to 1.
float Value();
}  // namespace Random

namespace Screen {
// In pixels.
Vec2 Size();
}  // namespace Screen

}  // namespace Engine
