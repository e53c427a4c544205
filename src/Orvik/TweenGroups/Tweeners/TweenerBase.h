#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Engine/Tweens/Tween.h"
#include "Orvik/TweenGroups/Tweeners/ScriptableTweenData.h"
#include "OrvikUtils/TweenGroups/TweenerComponent.h"

namespace Orvik::TweenGroups::Tweeners {

class TweenerBase;

using TweenerBaseEvent = Event<Ref<TweenerBase>>;

// A tweener that drives one tween, built on first need and reused for every play in either direction. A subclass only
// says which tween that is and which of its settings a copy takes over.
class TweenerBase : public TweenerComponent<Engine::Component> {
public:
    static void Describe(Engine::Type<TweenerBase>& type);

    std::string ToString() const;

    const std::string& TweenGroup() const override { return _tweenGroup; }
    void SetTweenGroup(const std::string& value);
    bool IsSharingData() const { return sharedTweenData != nullptr; }
    const ITweenData& TweenData() const;
    float DelaySeconds() const;
    void SetDelaySeconds(float seconds);
    // 0.5 is half the duration.
    void SetDelaySecondsAsPercentage(float share);

    // Building it shows the start value. One that cannot be built costs an error log and is empty.
    Engine::Tween Tween();

    bool IsFinishedForward() const override;
    bool IsFinishedBackwards() const override;
    bool IsFinished() const { return IsFinishedForward() || IsFinishedBackwards(); }
    bool IsPlaying() const override { return scheduledPlay.routine || _tween.IsPlaying(); }
    bool IsForward() override;

    // A repeat of a play that is still waiting out its delay adds nothing.
    void Play(bool forward) override;
    void PlayForward() { Play(true); }
    void PlayBackwards() { Play(false); }
    // A play that is waiting out its delay still follows.
    void Complete(bool forward, bool invokeEvent) override;
    void CompleteForward(bool invokeEvent) { Complete(true, invokeEvent); }
    void CompleteBackwards(bool invokeEvent) { Complete(false, invokeEvent); }
    void CompleteInCurrentDirection(bool invokeEvent) { Complete(IsForward(), invokeEvent); }
    void Restart(bool forward) override;
    void RestartForward() { Restart(true); }
    void RestartBackwards() { Restart(false); }
    // The next play builds a new tween, from the settings and positions of that moment.
    void Kill() { std::exchange(_tween, {}).Kill(); }
    // A tween that is already built stays as it is.
    void Copy(const ITweener& other) override;

    // An end that the tween reaches meanwhile raises no onFinish.
    void WithSilencedEvents(const std::function<void()>& action);

    void InspectorPlayForward();
    void InspectorPlayBackwards();
    void InspectorCompleteInCurrentDirection();
    void InspectorCompleteForward();
    void InspectorCompleteBackwards();
    void InspectorKill();

    // Counts instead of the custom data when it is set.
    std::shared_ptr<ScriptableTweenData> sharedTweenData;
    std::shared_ptr<SerializedTweenData> customTweenData = std::make_shared<SerializedTweenData>();
    bool isDelayPercentageOfDuration = false;
    TweenerBaseEvent onTweenGroupChange;

protected:
    // The tween itself runs on.
    void OnDisable() override { onPrematureStop().Raise(this); }

    virtual Engine::Tween CreateTween() = 0;
    // `other` is of the same class as this.
    virtual void CopySpecific(const TweenerBase& other) = 0;

    float Duration() const { return TweenData().DurationSeconds(); }

    // The component on the tweener's own object; throws when there is none.
    template <class T>
    T& Own() const {
        if (const auto found = Object().Get<T>()) return *found;
        throw Engine::InvalidOperationError("there is no " + Engine::ShortTypeName(typeid(T)) + " to animate");
    }

    template <class T>
    T& Own(Ref<T>& cache) const {
        if (!cache) cache = &Own<T>();
        return *cache;
    }

private:
    struct ScheduledPlay {
        bool forward = true;
        // Null when no play is waiting, also after deactivation has cut the wait short.
        Engine::RoutineHandle routine;
    };

    void Schedule(bool forward);
    void PlayNow(bool forward, bool isRestart);
    void OnTweenCompleted();
    void OnTweenRewind();
    void OnTweenKilled() { onPrematureStop().Raise(this); }

    std::string _tweenGroup;
    float _delaySeconds = 0;
    Engine::Tween _tween;
    bool silencedEvents = false;
    ScheduledPlay scheduledPlay;
};

}  // namespace Orvik::TweenGroups::Tweeners
