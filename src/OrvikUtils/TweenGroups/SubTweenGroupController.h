#pragma once

#include "OrvikUtils/TweenGroups/TweenGroupController.h"
#include "OrvikUtils/TweenGroups/TweenerComponent.h"

namespace Orvik::TweenGroups {

// A group that is itself a member of an enclosing one, named by its `_group`. It plays one named group when it is
// played forward and another when it is played backwards; its direction is then the one that group ran in.
class SubTweenGroupController : public TweenerComponent<TweenGroupController> {
public:
    static void Describe(Engine::Type<SubTweenGroupController>& type);

    const std::string& TweenGroup() const override { return Group(); }
    bool IsFinishedForward() const override { return hasPlayedOnce && !IsPlaying() && isForward; }
    bool IsFinishedBackwards() const override { return hasPlayedOnce && !IsPlaying() && !isForward; }
    bool IsPlaying() const override { return TweenGroupController::IsPlaying(); }
    bool IsForward() override { return isForward; }
    bool HasPlayedOnce() const { return hasPlayedOnce; }

    void Play(bool forward) override;
    void Restart(bool forward) override { Play(forward); }
    // Both throw a NotImplementedError.
    void Complete(bool forward, bool invokeEvent) override;
    void Copy(const ITweener& other) override;

    // For an editor to call.
    void OnReset() { restartTweeners = true; }
    void OnEdit() { OnReset(); }

    std::string forwardSubGroup;
    bool reverseForward = false;
    std::string backwardsSubGroup;
    bool reverseBackwards = false;

private:
    void OnCreate() override;
    // Only the enclosing group plays it.
    void OnStart() override {}
    void OnGroupBegun() { onBegin().Raise(this); }
    void OnGroupFinished() { onFinish().Raise(this); }

    bool hasPlayedOnce = false;
};

using SubTweenGroupControllerEvent = Event<Ref<SubTweenGroupController>>;

}  // namespace Orvik::TweenGroups
