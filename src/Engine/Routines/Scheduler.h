#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Engine/Routines/Routine.h"

namespace Engine {

class Component;
class MethodInfo;
struct FrameClock;

// A started routine, with the routines that it is awaiting.
class RunningRoutine final : public Tracked {
public:
    RunningRoutine(Component& owner, Routine routine, const FrameClock& clock);

    const Ref<Component>& Owner() const { return owner; }
    bool HasEnded() const { return ended; }
    bool IsExecuting() const { return executing; }
    // Safe from inside the routine itself, which then goes on to its next wait and no further.
    void End();

    void Resume();
    void ResumeIfDue(bool atEndOfFrame);
    void Suspend(Routine::Handle waiting, Wait until);

private:
    bool IsDue(bool atEndOfFrame) const;
    bool LostItsComponent() const;

    Ref<Component> owner;
    Routine root;
    const FrameClock& clock;
    Routine::Handle innermost;
    Wait wait;
    double waitingSince = 0;
    std::int64_t waitingSinceFrame = 0;
    bool executing = false;
    bool ended = false;
};

// Runs the routines and delayed calls of all components.
class Scheduler {
public:
    explicit Scheduler(const FrameClock& clock) : clock(clock) {}

    RoutineHandle Start(Component& owner, Routine routine);
    void Stop(const RoutineHandle& handle);
    void StopAll(const Component& owner);
    // Ends the routines whose object is no longer active.
    void StopInactive();
    // The routine from which this is called, if any.
    RoutineHandle Executing() const;

    void CallLater(Component& target, const MethodInfo& method, float seconds);
    void CancelCalls(const Component& target, const MethodInfo& method);

    void RunDelayedCalls();
    void RunRoutines() { ResumeDue(false); }
    void RunEndOfFrameRoutines() { ResumeDue(true); }

    // Routines and delayed calls that are waiting, for finding leaks.
    std::size_t PendingCount() const { return routines.size() + calls.size(); }

private:
    struct DelayedCall {
        Ref<Component> target;
        const MethodInfo* method;
        double due;
        std::int64_t madeInFrame;
    };

    void ResumeDue(bool atEndOfFrame);

    const FrameClock& clock;
    std::vector<std::unique_ptr<RunningRoutine>> routines;
    std::vector<DelayedCall> calls;
};

}  // namespace Engine
