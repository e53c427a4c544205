/*
 * Wraps an action in a coroutine that waits for seconds or for frame ends before calling it; the
 * worker runs the coroutine and gives back its handle.
 */
#include "OrvikUtils/Utils/Delay.h"

using namespace Engine;

namespace Orvik::Utils::Delay {

RoutineHandle AfterSeconds(Component& worker, float seconds, std::function<void()> act) {
    return worker.StartRoutine(AfterSecondsRoutine(seconds, std::move(act)));
}

// The action is taken by value because the coroutine outlives the call that creates it.
Routine AfterSecondsRoutine(float seconds, std::function<void()> act) {
    co_await Seconds(seconds);
    if (act) act();
}

RoutineHandle AfterEndOfFrames(Component& worker, int framesCount, std::function<void()> act) {
    return worker.StartRoutine(AfterEndOfFramesRoutine(framesCount, std::move(act)));
}

Routine AfterEndOfFramesRoutine(int framesCount, std::function<void()> act) {
    for (int frame = 0; frame < framesCount; ++frame) co_await EndOfFrame();
    if (act) act();
}

}  // namespace Orvik::Utils::Delay
