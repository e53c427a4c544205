#pragma once

#include <functional>

#include "Engine/Core/Component.h"

// Runs an action later, in a routine that ends when the worker's object is deactivated. The action may be empty.
namespace Orvik::Utils::Delay {

// Never inside this call, not even after 0 seconds.
Engine::RoutineHandle AfterSeconds(Engine::Component& worker, float seconds, std::function<void()> act);
Engine::Routine AfterSecondsRoutine(float seconds, std::function<void()> act);

// Inside this call when the count is 0 or less.
Engine::RoutineHandle AfterEndOfFrames(Engine::Component& worker, int framesCount, std::function<void()> act);
Engine::Routine AfterEndOfFramesRoutine(int framesCount, std::function<void()> act);

}  // namespace Orvik::Utils::Delay
