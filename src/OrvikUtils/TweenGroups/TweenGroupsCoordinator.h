#pragma once

#include <functional>
#include <vector>

#include "OrvikUtils/TweenGroups/TweenGroupController.h"

namespace Orvik::TweenGroups {

// Plays several groups at once and reports when they have finished. It counts every finish of theirs from its
// construction on, whoever started the play, and serves once.
class TweenGroupsCoordinator : public Engine::Tracked {
public:
    using Groups = std::vector<Ref<TweenGroupController>>;
    using Callback = std::function<void()>;

    // A set of groups from which to build coordinators.
    struct Args {
        explicit Args(Groups tweenGroups = {}) : tweenGroups(std::move(tweenGroups)) {}
        explicit Args(const TweenGroupsCoordinator& coordinator) : tweenGroups(coordinator.tweenGroups) {}

        Groups tweenGroups;
    };

    explicit TweenGroupsCoordinator(Groups groups);
    explicit TweenGroupsCoordinator(const Args& args) : TweenGroupsCoordinator(args.tweenGroups) {}
    // A fresh coordinator over the same groups.
    explicit TweenGroupsCoordinator(const TweenGroupsCoordinator& other) : TweenGroupsCoordinator(other.tweenGroups) {}

    int GroupsFinishedCount() const { return groupsFinishedCount; }
    void SetGroupsFinishedCount(int value) { groupsFinishedCount = value; }
    bool AllFinished() const { return groupsFinishedCount == groupsCount; }
    bool AlreadyUsed() const { return groupsFinishedCount != 0; }

    // Throws an InvalidOperationError once a group has finished. The callback stays on `onAllFinish`.
    void PlayGroups(bool forward, Callback finishCallback = {});
    void PlayGroupsForward(Callback finishCallback = {}) { PlayGroups(true, std::move(finishCallback)); }
    void PlayGroupsBackwards(Callback finishCallback = {}) { PlayGroups(false, std::move(finishCallback)); }

    void OnGroupFinished(const Ref<TweenGroupController>& group);

    Event<> onAllFinish;

private:
    Groups tweenGroups;
    int groupsCount;
    int groupsFinishedCount = 0;
};

using TweenGroupsCoordinatorEvent = Event<Ref<TweenGroupsCoordinator>>;

}  // namespace Orvik::TweenGroups
