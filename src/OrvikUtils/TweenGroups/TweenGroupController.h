#pragma once

#include <optional>
#include <string>
#include <vector>

#include "OrvikUtils/TweenGroups/DeactivateOption.h"
#include "OrvikUtils/TweenGroups/ITweener.h"
#include "OrvikUtils/TweenGroups/PlayOnStartOption.h"

namespace Orvik::TweenGroups {

class TweenGroupController;

using TweenGroupControllerEvent = Event<Ref<TweenGroupController>>;

// Plays together the tweeners under its target that carry one group name, and reports when the last has finished or
// been stopped.
class TweenGroupController : public Engine::Component {
public:
    static void Describe(Engine::Type<TweenGroupController>& type);

    const std::string& Group() const { return _group; }
    void SetGroup(const std::string& value);
    // The controller's own object unless another is set.
    SceneObject& Target() const { return _target ? *_target : Object(); }
    void SetTarget(const Ref<SceneObject>& value) { _target = value; }

    virtual bool IsPlaying() const { return awaitedTweeners.has_value(); }
    virtual bool IsForward() { return isForward; }

    virtual void Play(bool forward) { Play(forward, _group); }
    // A group with nothing to play finishes inside this call.
    void Play(bool forward, const std::string& group);
    void PlayForward() { Play(true); }
    void PlayBackwards() { Play(false); }

    std::vector<Ref<ITweener>> Tweeners();
    // Never the controller itself.
    std::vector<Ref<ITweener>> EnumerateTweenersOfGroup(const std::string& group);
    // The group and how its tweeners are found and started; not the target, the options or `enableComponents`.
    void Copy(const TweenGroupController& other);
    bool ShouldDeactivate(bool finishedForward) const;

    void InspectorPlayForward();
    void InspectorPlayBackwards();

    bool includeChildren = true;
    // Off, the tweeners are searched for only once.
    bool dynamicTweens = true;
    bool activateObjects = true;
    bool enableComponents = true;
    // Every play starts every tweener from the far end.
    bool restartTweeners = false;
    bool tweenersStartBackwards = false;
    PlayOnStartOption playOnStartOption = PlayOnStartOption::None;
    DeactivateOption deactivateOption = DeactivateOption::Never;
    TweenGroupControllerEvent onTweenGroupChange;
    // When a play has started all its tweeners.
    TweenGroupControllerEvent onTweenBegin;
    TweenGroupControllerEvent onTweenFinish;

protected:
    void OnStart() override;

    bool isForward = false;

private:
    // Switches the tweener on if that is allowed, and answers whether this play should start it.
    bool Prepare(ITweener& tweener, bool forward) const;
    void StartWaitingTweener(const Ref<ITweener>& tweener);
    void StopWaitingTweener(const Ref<ITweener>& tweener);
    void OnControlledTweenerFinish(const Ref<ITweener>& tweener);
    void OnControlledTweenerDisabled(const Ref<ITweener>& tweener) { OnControlledTweenerFinish(tweener); }
    void FinishIfNoMoreTweeners();

    std::string _group;
    Ref<SceneObject> _target;
    std::optional<std::vector<Ref<ITweener>>> _tweeners;
    std::optional<std::vector<Ref<ITweener>>> awaitedTweeners;
    int completedTweeners = 0;
    bool hasStartedAllTweeners = false;
    // Tells a play that one of its tweeners' listeners has begun another.
    unsigned playsBegun = 0;
};

}  // namespace Orvik::TweenGroups
