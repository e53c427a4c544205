/*
 * Counts the finishes of a set of groups and raises its own event when the count reaches their
 * number. Listening starts in the constructor, before PlayGroups starts them.
 */
#include "OrvikUtils/TweenGroups/TweenGroupsCoordinator.h"

namespace Orvik::TweenGroups {

TweenGroupsCoordinator::TweenGroupsCoordinator(Groups groups)
    : tweenGroups(std::move(groups)), groupsCount(static_cast<int>(tweenGroups.size())) {
    for (const auto& group : tweenGroups) {
        group->onTweenFinish.AddListener(this, &TweenGroupsCoordinator::OnGroupFinished);
    }
}

void TweenGroupsCoordinator::PlayGroups(bool forward, Callback finishCallback) {
    if (finishCallback) onAllFinish.AddListener(this, std::move(finishCallback));
    if (AlreadyUsed()) throw Engine::InvalidOperationError("you can't reuse the same coordinator instance");
    // With no groups no finish would ever come, so the end is reported here.
    if (groupsCount == 0) return onAllFinish.Raise();
    // A copy, because a listener to the end may release the coordinator.
    for (const auto& group : Groups(tweenGroups)) group->Play(forward);
}

void TweenGroupsCoordinator::OnGroupFinished(const Ref<TweenGroupController>& /*group*/) {
    ++groupsFinishedCount;
    // Equality, not "at least": with two groups, a third finish makes the count 3 and raises
    // nothing.
    if (AllFinished()) onAllFinish.Raise();
}

}  // namespace Orvik::TweenGroups
