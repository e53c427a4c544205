/*
 * Builds the tween that the looping tweeners play: a wait, the eased motion and, if asked for, a
 * second wait and repeats. Derived classes supply the motion through PlayAnimation, which the
 * start step calls when `playOnAwake` is set.
 */
#include "Scripts/Utils/Animations/UITweener.h"

using namespace Engine;

void UITweener::Describe(Type<UITweener>& type) {
    type.Field("playOnAwake", &UITweener::playOnAwake)
        .Field("ease", &UITweener::ease)
        .Method("PlayAnimation", &UITweener::PlayAnimation);
}

Tween UITweener::PlayLoop(const Tween& motion, const Looping& looping) {
    auto sequence = Sequence(*this).AppendInterval(looping.initialDelay).Append(motion.SetEase(ease));
    // With delays of 1 and 0.5 around a motion of 2 seconds, a pass takes 3.5 seconds and three
    // passes 10.5. Without looping, the loop delay is left out too.
    if (looping.loop) sequence.AppendInterval(looping.loopDelay).SetLoops(looping.loopCount, LoopMode::BackAndForth);
    return sequence;
}

void UITweener::OnStart() {
    if (playOnAwake) PlayAnimation();
}

void TimedUITweener::Describe(Type<TimedUITweener>& type) {
    type.Extends<UITweener>()
        .Field("animationTimeInSeconds", &TimedUITweener::animationTimeInSeconds)
        .Field("initialDelayInSeconds", &TimedUITweener::initialDelayInSeconds);
}

void LoopingUITweener::Describe(Type<LoopingUITweener>& type) {
    type.Extends<TimedUITweener>()
        .Field("loop", &LoopingUITweener::loop)
        .Field("loopCount", &LoopingUITweener::loopCount)
        .Field("loopDelayInSeconds", &LoopingUITweener::loopDelayInSeconds);
}

Tween LoopingUITweener::Play(const Tween& motion) {
    // The values are matched to the members of Looping by order alone.
    return PlayLoop(motion, {initialDelayInSeconds, loop, loopCount, loopDelayInSeconds});
}
