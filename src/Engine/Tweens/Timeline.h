#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Tweens/Tween.h"

namespace Engine {

// The state behind a Tween handle: a position in time, and what is shown there. That is a value of its own or, for a
// sequence, the timelines nested in it. Whoever calls it keeps it alive meanwhile, because a callback may kill it.
class Timeline {
public:
    Timeline(const Tracked& target, float seconds, std::function<void(float)> show);

    bool IsActive() const { return !killed && target; }
    bool IsNested() const { return nested; }
    bool IsPlaying() const { return playing; }
    bool IsComplete() const { return complete; }
    bool IsBackwards() const { return backwards; }
    bool HasPlayedOnce() const { return playedOnce; }
    double Position() const { return position; }
    // A sequence also animates the targets of its tweens.
    bool Animates(const Tracked& candidate) const;

    void Advance(float seconds);
    void Pause() { playing = false; }
    void Play(bool forward);
    void Complete();
    void Rewind();
    void Kill();

    void Append(std::shared_ptr<Timeline> child);
    void Join(std::shared_ptr<Timeline> child);
    void AppendInterval(float seconds);

    std::function<float(float)> ease;
    double delay = 0;
    int loops = 1;
    LoopMode loopMode = LoopMode::Restart;
    bool autoKill = true;
    Event<> onComplete;
    Event<> onRewind;
    Event<> onKill;

private:
    struct Child {
        double start;
        std::shared_ptr<Timeline> timeline;
    };

    bool IsEndless() const { return loops < 0; }
    bool IsAtStart() const { return position <= 0 && !complete; }
    double PassAt(double time) const;

    // A timeline of no length stands at its start or its end, which the time alone cannot tell.
    void Seek(double time, bool forward);
    void ShowPass(double pass, double share);
    void ShowChildren(double time, bool atStart);

    Ref<const Tracked> target;
    // Of one pass.
    double duration;
    std::function<void(float)> show;
    std::vector<Child> children;
    double lastAppendedAt = 0;

    double position = 0;
    double delayWaited = 0;
    bool playing = true;
    bool backwards = false;
    bool complete = false;
    bool playedOnce = false;
    bool nested = false;
    bool killed = false;
};

}  // namespace Engine
