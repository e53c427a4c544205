/*
 * Runs coroutines and delayed method calls against the frame clock. Start runs a routine up to its
 * first wait; Suspend stores that wait in the RunningRoutine, and ResumeDue resumes it once IsDue
 * agrees. A routine awaited by another runs under the same RunningRoutine, with caller links
 * leading back to the root. Ending only marks a routine, and ResumeDue removes it after a pass.
 */
#include "Engine/Routines/Scheduler.h"

#include <algorithm>

#include "Engine/Core/Errors.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/World.h"

namespace Engine {
namespace {

// Thirty frames of 1/60 s must make half a second, whichever way their sum was rounded.
constexpr double TimeTolerance = 1e-4;

}  // namespace

void Routine::promise_type::WaitAwaiter::await_suspend(Handle waiting) {
    waiting.promise().running->Suspend(waiting, std::move(wait));
}

Routine::Handle Routine::promise_type::CallAwaiter::await_suspend(Handle caller) const {
    // Both links are set before the callee's handle is returned, because returning it resumes the
    // callee at once, and its own waits go through running.
    callee.handle.promise().running = caller.promise().running;
    callee.handle.promise().caller = caller;
    return callee.handle;
}

void Routine::promise_type::CallAwaiter::await_resume() const {
    if (const auto& thrown = callee.handle.promise().failure) std::rethrow_exception(thrown);
}

std::coroutine_handle<> Routine::promise_type::ReturnAwaiter::await_suspend(Handle finished) const noexcept {
    // A finished callee hands control straight to its caller; the root has none, so control
    // returns to Resume.
    if (const Handle awaiting = finished.promise().caller) return awaiting;
    return std::noop_coroutine();
}

RunningRoutine::RunningRoutine(Component& owner, Routine routine, const FrameClock& clock)
    : owner(&owner), root(std::move(routine)), clock(clock), innermost(root.handle) {
    root.handle.promise().running = this;
}

void RunningRoutine::End() {
    // The coroutine is not destroyed here, since this may be called from inside it.
    ended = true;
    Expire();
}

void RunningRoutine::Resume() {
    executing = true;
    innermost.resume();
    executing = false;
    if (!root.handle.done()) return;
    End();
    if (const auto& thrown = root.handle.promise().failure) Guarded(owner, [&] { std::rethrow_exception(thrown); });
}

void RunningRoutine::ResumeIfDue(bool atEndOfFrame) {
    if (LostItsComponent()) return End();
    // Catches what a wait condition throws; what the routine itself throws is kept in its promise
    // and handled in Resume.
    try {
        if (IsDue(atEndOfFrame)) Resume();
    } catch (const std::exception& error) {
        LogFailure(owner.Get(), error);
        End();
    }
}

void RunningRoutine::Suspend(Routine::Handle waiting, Wait until) {
    innermost = waiting;
    wait = std::move(until);
    waitingSince = clock.now;
    waitingSinceFrame = clock.frame;
}

bool RunningRoutine::IsDue(bool atEndOfFrame) const {
    if (wait.kind == Wait::Kind::EndOfFrame) return atEndOfFrame;
    // A wait begun in frame 10 is due in frame 11 at the earliest, even one of 0 seconds.
    if (atEndOfFrame || clock.frame == waitingSinceFrame) return false;
    if (wait.kind == Wait::Kind::Condition) return wait.condition();
    return clock.now + TimeTolerance >= waitingSince + wait.seconds;
}

bool RunningRoutine::LostItsComponent() const {
    // Walks from the innermost routine out to the root, since any method on the way needs its
    // object to go on.
    for (auto level = innermost; level; level = level.promise().caller) {
        if (level.promise().isMethod && !level.promise().self) return true;
    }
    return false;
}

RoutineHandle Scheduler::Start(Component& owner, Routine routine) {
    if (!owner.Object().IsActiveInScene()) {
        Log::Warning("{}: a routine cannot start on an inactive object", owner.Path());
        return nullptr;
    }
    // Listed before it first runs, so that Executing can find it during that run.
    RunningRoutine& started =
        *routines.emplace_back(std::make_unique<RunningRoutine>(owner, std::move(routine), clock));
    started.Resume();
    return &started;
}

void Scheduler::Stop(const RoutineHandle& handle) {
    if (handle) handle->End();
}

void Scheduler::StopAll(const Component& owner) {
    for (const auto& routine : routines) {
        if (routine->Owner().Get() == &owner) routine->End();
    }
}

void Scheduler::StopInactive() {
    for (const auto& routine : routines) {
        if (!routine->Owner() || !routine->Owner()->Object().IsActiveInScene()) routine->End();
    }
}

RoutineHandle Scheduler::Executing() const {
    // A routine that another has just started stands after it.
    const auto found = std::ranges::find_if(routines.rbegin(), routines.rend(), &RunningRoutine::IsExecuting);
    return found == routines.rend() ? nullptr : found->get();
}

void Scheduler::ResumeDue(bool atEndOfFrame) {
    // By index: a routine may start others, which wait for a later pass.
    for (std::size_t index = 0, count = routines.size(); index < count; ++index) {
        if (!routines[index]->HasEnded()) routines[index]->ResumeIfDue(atEndOfFrame);
    }
    std::erase_if(routines, [](const auto& routine) { return routine->HasEnded(); });
}

void Scheduler::CallLater(Component& target, const MethodInfo& method, float seconds) {
    const double due = clock.now + seconds;
    // Keeps the calls sorted by due time, with those due at the same time in the order asked for.
    calls.insert(std::ranges::upper_bound(calls, due, {}, &DelayedCall::due), {&target, &method, due, clock.frame});
}

void Scheduler::CancelCalls(const Component& target, const MethodInfo& method) {
    std::erase_if(calls,
                  [&](const DelayedCall& call) { return call.target.Get() == &target && call.method == &method; });
}

void Scheduler::RunDelayedCalls() {
    std::erase_if(calls, [](const DelayedCall& call) { return !call.target; });
    const auto isDue = [&](const DelayedCall& call) {
        // The frame check keeps a call that asks for itself again with 0 seconds from running
        // endlessly in the loop below.
        return call.due <= clock.now + TimeTolerance && call.madeInFrame != clock.frame;
    };
    // Searched anew each time: a call may add or cancel others.
    for (auto next = std::ranges::find_if(calls, isDue); next != calls.end();
         next = std::ranges::find_if(calls, isDue)) {
        // Copied and removed before it runs, because the call may change the list and make the
        // iterator invalid.
        const DelayedCall call = *next;
        calls.erase(next);
        if (call.target) Guarded(call.target, [&] { call.method->Call(call.target.Get(), {}); });
    }
}

}  // namespace Engine
