#pragma once

#include <functional>
#include <memory>

#include "Engine/Core/Ref.h"
#include "Engine/Routines/Routine.h"
#include "Engine/Tweens/Curve.h"
#include "Engine/Tweens/Ease.h"

namespace Engine {

class Timeline;

enum class LoopMode { Restart, BackAndForth };

inline constexpr int EndlessLoops = -1;

// A handle to an animation; Tweens.h builds them. A tween plays from the frame it is built in, whether or not its
// handle is kept and its object is active. It is killed when it completes or its target is destroyed; from then on,
// as with an empty handle, every operation does nothing and every query answers false or 0.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<Timeline> timeline) : timeline(std::move(timeline)) {}

    Tween SetEase(Ease ease) const;
    // The curve is read over the times 0 to 1.
    Tween SetEase(const Curve& curve) const;
    // Waited once, not before each loop.
    Tween SetDelay(float seconds) const;
    // The number of passes in all: 0 counts as 1, and a negative number is endless.
    Tween SetLoops(int count, LoopMode mode = LoopMode::Restart) const;
    // Switched off, the tween survives its end and can be played again.
    Tween SetAutoKill(bool value) const;

    // These are listeners like any other: each dies with its owner.
    Tween OnComplete(const Tracked* owner, std::function<void()> callback) const;
    // When the tween is back at its start.
    Tween OnRewind(const Tracked* owner, std::function<void()> callback) const;
    Tween OnKill(const Tracked* owner, std::function<void()> callback) const;

    void Pause() const;
    // A tween that stands at the end of that direction only turns to face it.
    void PlayForward() const;
    void PlayBackwards() const;
    // Jumps to the end and stops; an endless tween has none and is left alone.
    void Complete() const;
    // Jumps to the start, before the delay, and stops.
    void Rewind() const;
    // Leaves the value where it is.
    void Kill() const;

    // Not yet killed.
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    bool IsBackwards() const;
    bool HasPlayedOnce() const;
    // Seconds from the start, over all loops and without the delay.
    float FullPosition() const;

    // A routine that awaits a tween resumes when it has completed or been killed.
    Wait ToWait() const;

protected:
    // Null unless the tween is active.
    std::shared_ptr<Timeline> Lock() const;

private:
    friend class Sequence;

    std::weak_ptr<Timeline> timeline;
};

// Tweens that play one after another as one tween, linearly unless it is given an ease. It takes them over: set
// their ease, delay and loops first, and control only the sequence afterwards.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(const Tracked& target);

    Sequence Append(const Tween& tween) const;
    // Starts together with the tween appended last.
    Sequence Join(const Tween& tween) const;
    // An interval of 0 or less adds nothing.
    Sequence AppendInterval(float seconds) const;
};

void ReadValue(const Reader& reader, LoopMode& value);

}  // namespace Engine
