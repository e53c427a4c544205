/*
 * Plays a single tween or a sequence of child timelines, with delay, loops, easing and playback in
 * both directions. Advance, Complete and Rewind all lead to Seek, which settles the position and
 * flags, shows the result through ShowPass and only then raises callbacks. ShowPass either shows a
 * value or has ShowChildren seek the nested timelines, so sequences nest by recursion.
 */
#include "Engine/Tweens/Timeline.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Errors.h"

namespace Engine {
namespace {

// Frame times that add up to a duration must reach its end, whatever their rounding.
constexpr double TimeTolerance = 1e-6;

}  // namespace

Timeline::Timeline(const Tracked& target, float seconds, std::function<void(float)> show)
    : ease([](float time) { return Evaluate(DefaultEase, time); }),
      target(&target),
      duration(std::max(0.f, seconds)),
      show(std::move(show)) {}

bool Timeline::Animates(const Tracked& candidate) const {
    return target.Get() == &candidate ||
           std::ranges::any_of(children, [&](const Child& child) { return child.timeline->Animates(candidate); });
}

void Timeline::Advance(float seconds) {
    if (!playing) return;
    playedOnce = true;
    // Playing backwards does not wait for the delay.
    if (backwards) return Seek(position - seconds, false);

    // What a frame has left after the delay goes into motion: with 0.1 seconds still to wait, a
    // frame of 0.3 plays 0.2.
    const double waited = std::min<double>(seconds, delay - delayWaited);
    delayWaited += waited;
    if (delayWaited + TimeTolerance >= delay) Seek(position + seconds - waited, true);
}

void Timeline::Play(bool forward) {
    backwards = !forward;
    // There is nothing to play forward from the end, nor backwards from the start.
    playing = forward ? !complete : !IsAtStart();
    playedOnce = playedOnce || playing;
}

void Timeline::Complete() {
    if (IsEndless()) return;
    playing = false;
    delayWaited = delay;
    Seek(duration * loops, true);
}

void Timeline::Rewind() {
    playing = false;
    delayWaited = 0;
    Seek(0, false);
}

void Timeline::Kill() {
    // Marked first, so a callback that kills this timeline again does nothing.
    if (std::exchange(killed, true)) return;
    for (const Child& child : children) child.timeline->Kill();
    onKill.Raise();
}

void Timeline::Append(std::shared_ptr<Timeline> child) {
    // Later joins share this start: after an append to a sequence of 2 seconds, the child and
    // those joined to it start at 2.
    lastAppendedAt = duration;
    Join(std::move(child));
}

void Timeline::Join(std::shared_ptr<Timeline> child) {
    if (!child) return;
    if (child->IsEndless()) throw InvalidOperationError("a sequence cannot hold an endless tween");
    child->nested = true;
    // A child that killed itself at its end could not be rewound or shown in another pass.
    child->autoKill = false;
    // Seek knows nothing of delays, so the child's delay becomes part of its start.
    const double start = lastAppendedAt + child->delay;
    duration = std::max(duration, start + child->duration * child->loops);
    children.push_back({start, std::move(child)});
}

void Timeline::AppendInterval(float seconds) {
    // `lastAppendedAt` stays, so a join still goes beside the last appended child and only the
    // next append comes after the gap.
    duration += std::max(0.f, seconds);
}

double Timeline::PassAt(double time) const {
    if (duration <= 0) return 0;
    const double pass = std::floor(time / duration);
    // The end belongs to the last pass: with a duration of 2 and 3 loops, time 6 gives pass 2, not
    // 3.
    return IsEndless() ? pass : std::min<double>(pass, loops - 1);
}

void Timeline::Seek(double time, bool forward) {
    // Taken before anything changes, so that a callback is raised only on arriving at an end, not
    // on staying there.
    const bool wasComplete = complete;
    const bool wasAtStart = IsAtStart();
    const double previousPass = PassAt(position);

    complete = forward && !IsEndless() && time + TimeTolerance >= duration * loops;
    const bool rewound = !forward && time <= TimeTolerance;
    position = complete ? duration * loops : rewound ? 0 : std::max(0.0, time);
    if (complete || rewound) playing = false;

    try {
        const double pass = complete ? loops - 1 : PassAt(position);
        // Each tween of a sequence starts from where the one before it ended, so no pass is left unfinished.
        if (pass > previousPass && !children.empty()) ShowPass(previousPass, 1);
        // At position 5 with a duration of 2, this is pass 2 with a share of 0.5. A timeline
        // without length shows its end when complete and its start otherwise.
        ShowPass(pass, complete ? 1 : duration > 0 ? position / duration - pass : 0);
    } catch (const std::exception& error) {
        LogFailure(target.Get(), error);
        Kill();
    }
    if (killed) return;

    if (rewound && !wasAtStart) onRewind.Raise();
    if (complete && !wasComplete) onComplete.Raise();
    if (complete && autoKill) Kill();
}

void Timeline::ShowPass(double pass, double share) {
    // Odd passes run back: a share of 0.25 in pass 1 shows 0.75. Two such loops therefore end
    // where they began.
    const bool mirrored = loopMode == LoopMode::BackAndForth && std::fmod(pass, 2) == 1;
    const float progress = ease(static_cast<float>(mirrored ? 1 - share : share));
    if (show) {
        if (IsActive()) show(progress);
    } else {
        ShowChildren(progress * duration, progress <= 0);
    }
}

// By index and with a reference of its own to each: their callbacks may do anything to this sequence.
void Timeline::ShowChildren(double time, bool atStart) {
    // At the very start not even a child that starts at 0 counts as reached, so it is rewound too.
    const auto isReached = [&](const Child& child) { return !atStart && time + TimeTolerance >= child.start; };

    // What lies ahead is undone last to first, so that the earliest tween of a value has the last word.
    for (std::size_t index = children.size(); index-- > 0 && IsActive();) {
        const Child child = children[index];
        if (!isReached(child) && !child.timeline->IsAtStart()) child.timeline->Seek(0, false);
    }
    for (std::size_t index = 0; index < children.size() && IsActive(); ++index) {
        const Child child = children[index];
        Timeline& inner = *child.timeline;
        const double innerTime = time - child.start;
        // A finished child is not shown again while the time stays past its end; otherwise it
        // would keep writing its end value against other tweens of the same value.
        const bool staysComplete = inner.complete && innerTime + TimeTolerance >= inner.position;
        if (isReached(child) && !staysComplete) inner.Seek(innerTime, true);
    }
}

}  // namespace Engine
