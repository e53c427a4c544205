/*
 * Runs one tween forwards and backwards and reports its course as events. Play either schedules
 * PlayNow after the delay or calls it at once; both work on the tween from Tween(), which builds
 * it through the subclass's CreateTween and hooks up the callbacks that raise onFinish and
 * onPrematureStop. The state is in `_tween` and `scheduledPlay` together: a play that waits out
 * its delay counts as playing, and keeps the tweener from counting as finished.
 */
#include "Orvik/TweenGroups/Tweeners/TweenerBase.h"

#include "OrvikUtils/Utils/ApplicationUtils.h"
#include "OrvikUtils/Utils/Delay.h"

using namespace Engine;
using Orvik::Utils::ApplicationUtils::InvokeIfPlaying;

namespace Orvik::TweenGroups::Tweeners {

void TweenerBase::Describe(Type<TweenerBase>& type) {
    type.Extends<TweenerComponent>()
        .Field("_tweenGroup", &TweenerBase::_tweenGroup)
        .Field("sharedTweenData", &TweenerBase::sharedTweenData)
        .Field("customTweenData", &TweenerBase::customTweenData)
        .Field("_delaySeconds", &TweenerBase::_delaySeconds)
        .Field("isDelayPercentageOfDuration", &TweenerBase::isDelayPercentageOfDuration)
        .Field("onTweenGroupChange", &TweenerBase::onTweenGroupChange)
        .Method("SetTweenGroup", &TweenerBase::SetTweenGroup)
        .Method("SetDelaySeconds", &TweenerBase::SetDelaySeconds)
        .Method("SetDelaySecondsAsPercentage", &TweenerBase::SetDelaySecondsAsPercentage)
        .Method("Play", &TweenerBase::Play)
        .Method("PlayForward", &TweenerBase::PlayForward)
        .Method("PlayBackwards", &TweenerBase::PlayBackwards)
        .Method("Complete", &TweenerBase::Complete)
        .Method("CompleteForward", &TweenerBase::CompleteForward)
        .Method("CompleteBackwards", &TweenerBase::CompleteBackwards)
        .Method("CompleteInCurrentDirection", &TweenerBase::CompleteInCurrentDirection)
        .Method("Restart", &TweenerBase::Restart)
        .Method("RestartForward", &TweenerBase::RestartForward)
        .Method("RestartBackwards", &TweenerBase::RestartBackwards)
        .Method("Kill", &TweenerBase::Kill)
        .Method("InspectorPlayForward", &TweenerBase::InspectorPlayForward)
        .Method("InspectorPlayBackwards", &TweenerBase::InspectorPlayBackwards)
        .Method("InspectorCompleteInCurrentDirection", &TweenerBase::InspectorCompleteInCurrentDirection)
        .Method("InspectorCompleteForward", &TweenerBase::InspectorCompleteForward)
        .Method("InspectorCompleteBackwards", &TweenerBase::InspectorCompleteBackwards)
        .Method("InspectorKill", &TweenerBase::InspectorKill);
}

std::string TweenerBase::ToString() const {
    return fmt::format("{} ({} group: {} delay: {})", Object().Name(), GetType().name, _tweenGroup, DelaySeconds());
}

void TweenerBase::SetTweenGroup(const std::string& value) {
    // The new name is stored before the event, so a listener already reads it. Setting the same
    // name again raises nothing.
    if (std::exchange(_tweenGroup, value) != value) onTweenGroupChange.Raise(this);
}

const ITweenData& TweenerBase::TweenData() const {
    // Stands in when there is neither shared nor custom data, so callers always get a timing.
    static const SerializedTweenData Defaults;
    if (IsSharingData()) return *sharedTweenData;
    return customTweenData ? *customTweenData : Defaults;
}

float TweenerBase::DelaySeconds() const {
    // A share of 0.5 with a duration of 2 seconds gives 1 second. It is worked out on each call,
    // so it follows a change of the duration.
    return isDelayPercentageOfDuration ? _delaySeconds * Duration() : _delaySeconds;
}

void TweenerBase::SetDelaySeconds(float seconds) {
    _delaySeconds = seconds;
    isDelayPercentageOfDuration = false;
}

void TweenerBase::SetDelaySecondsAsPercentage(float share) {
    _delaySeconds = share;
    isDelayPercentageOfDuration = true;
}

Tween TweenerBase::Tween() {
    if (_tween.IsActive()) return _tween;
    // CreateTween throws when, for example, the component to animate is absent. `_tween` then
    // stays inactive, which is why Play and Complete test IsActive.
    Guarded(this, [this] { _tween = CreateTween(); });
    // Complete and IsForward build the tween too, and must not set it going; that is left to
    // PlayNow.
    _tween.Pause();
    const ITweenData& data = TweenData();
    data.UseEasing() ? _tween.SetEase(data.Easing()) : _tween.SetEase(data.Curve());
    // Without auto-kill the tween outlasts its end, so a later play can run it back.
    return _tween.SetLoops(data.Loops())
        .SetAutoKill(false)
        .OnRewind(this, [this] { OnTweenRewind(); })
        .OnComplete(this, [this] { OnTweenCompleted(); })
        .OnKill(this, [this] { OnTweenKilled(); });
}

bool TweenerBase::IsFinishedForward() const {
    return !scheduledPlay.routine && _tween.IsComplete();
}

// A tween that is built but has not moved yet counts as well, since it stands at position 0.
bool TweenerBase::IsFinishedBackwards() const {
    // A tween of no duration is at position 0 at both its ends.
    return !scheduledPlay.routine && _tween.IsActive() && _tween.FullPosition() == 0 && !_tween.IsComplete();
}

bool TweenerBase::IsForward() {
    // A waiting play decides the direction, not the tween, which still has that of its last play.
    // With none waiting, this may build the tween.
    return scheduledPlay.routine ? scheduledPlay.forward : !Tween().IsBackwards();
}

void TweenerBase::Play(bool forward) {
    if (!Object().IsActiveInScene()) return;
    // A group that waits for this play must hear that it will not come.
    if (!Tween().IsActive()) return onPrematureStop().Raise(this);
    // A tween that has never played stands at its start, with no way left to go back. It is put at
    // its end first, without an event.
    if (!forward && !_tween.HasPlayedOnce()) Complete(true, false);

    if (IsPlaying() && IsForward() == forward) {
        // Already running this way: onPlay is raised again, but not onBegin, and no new delay is
        // waited out.
        if (!scheduledPlay.routine) PlayNow(forward, false);
        return;
    }
    // A play still waiting here is for the other direction, and must not start after this one. A
    // delay of zero or less plays at once.
    StopRoutine(scheduledPlay.routine);
    DelaySeconds() > 0 ? Schedule(forward) : PlayNow(forward, true);
}

void TweenerBase::Schedule(bool forward) {
    const auto play = [this, forward] {
        // Cleared before the play, so that listeners PlayNow calls do not find a play still
        // waiting.
        scheduledPlay = {};
        PlayNow(forward, true);
    };
    scheduledPlay = {forward, Utils::Delay::AfterSeconds(*this, DelaySeconds(), play)};
}

void TweenerBase::PlayNow(bool forward, bool isRestart) {
    // A copy of the handle, because a listener of onPlay may call Kill, which empties `_tween`.
    const Engine::Tween tween = Tween();
    forward ? tween.PlayForward() : tween.PlayBackwards();
    onPlay().Raise(this);
    // A tween already at the end it is sent to has nothing to run, so onFinish is raised here for
    // those who wait for it.
    if (!tween.IsPlaying()) {
        onFinish().Raise(this);
    } else if (isRestart) {
        onBegin().Raise(this);
    }
}

void TweenerBase::Complete(bool forward, bool invokeEvent) {
    const Engine::Tween tween = Tween();
    if (!tween.IsActive()) return;
    // The jump can set off the tween's own callbacks. They are silenced so that the caller alone
    // decides, through `invokeEvent`, whether onFinish is raised, and then just once.
    WithSilencedEvents([&] { forward ? tween.Complete() : tween.Rewind(); });
    if (invokeEvent) onFinish().Raise(this);
}

void TweenerBase::Restart(bool forward) {
    // Goes to the opposite end first: a forward restart rewinds to the start, a backward one jumps
    // to the end. No onFinish is raised for that jump.
    Complete(!forward, false);
    Play(forward);
}

void TweenerBase::Copy(const ITweener& other) {
    SetTweenGroup(other.TweenGroup());
    const auto* model = dynamic_cast<const TweenerBase*>(&other);
    // Another kind of ITweener gives its group and nothing else.
    if (!model) return;
    sharedTweenData = model->sharedTweenData;
    customTweenData = model->customTweenData;
    _delaySeconds = model->_delaySeconds;
    isDelayPercentageOfDuration = model->isDelayPercentageOfDuration;
    // Only the very same class will do, since CopySpecific casts without a check. A fade copied
    // from a colour tweener takes over the timing and the delay but not the two values.
    if (&model->GetType() == &GetType()) CopySpecific(*model);
}

void TweenerBase::WithSilencedEvents(const std::function<void()>& action) {
    // The earlier value is put back, not false, so an inner call does not end the silence of an
    // outer one.
    const bool wasSilenced = std::exchange(silencedEvents, true);
    Guarded(this, action);
    silencedEvents = wasSilenced;
}

void TweenerBase::OnTweenCompleted() {
    if (!silencedEvents) onFinish().Raise(this);
}

void TweenerBase::OnTweenRewind() {
    // A rewind is an end only for a tween that runs backwards; otherwise it is a mere return to
    // the start.
    if (!silencedEvents && _tween.IsBackwards()) onFinish().Raise(this);
}

void TweenerBase::InspectorPlayForward() {
    InvokeIfPlaying([this] { PlayForward(); });
}

void TweenerBase::InspectorPlayBackwards() {
    InvokeIfPlaying([this] { PlayBackwards(); });
}

void TweenerBase::InspectorCompleteInCurrentDirection() {
    // Passing true makes the jump raise onFinish, as an end reached by playing does.
    InvokeIfPlaying([this] { CompleteInCurrentDirection(true); });
}

void TweenerBase::InspectorCompleteForward() {
    InvokeIfPlaying([this] { CompleteForward(true); });
}

void TweenerBase::InspectorCompleteBackwards() {
    InvokeIfPlaying([this] { CompleteBackwards(true); });
}

void TweenerBase::InspectorKill() {
    InvokeIfPlaying([this] { Kill(); });
}

}  // namespace Orvik::TweenGroups::Tweeners
