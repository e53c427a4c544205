#include "OrvikUtils/TweenGroups/SubTweenGroupController.h"

using namespace Engine;

namespace Orvik::TweenGroups {

void SubTweenGroupController::Describe(Type<SubTweenGroupController>& type) {
    using Self = SubTweenGroupController;
    type.Extends<TweenerComponent>()
        .Field("forwardSubGroup", &Self::forwardSubGroup)
        .Field("reverseForward", &Self::reverseForward)
        .Field("backwardsSubGroup", &Self::backwardsSubGroup)
        .Field("reverseBackwards", &Self::reverseBackwards)
        .Method("Restart", &Self::Restart)
        .Method("OnReset", &Self::OnReset)
        .Method("OnEdit", &Self::OnEdit);
}

void SubTweenGroupController::Play(bool forward) {
    hasPlayedOnce = true;
    onPlay().Raise(this);
    if (forward) {
        TweenGroupController::Play(!reverseForward, forwardSubGroup);
    } else {
        TweenGroupController::Play(!reverseBackwards, backwardsSubGroup);
    }
}

void SubTweenGroupController::Complete(bool /*forward*/, bool /*invokeEvent*/) {
    throw NotImplementedError("completing a sub-group is not implemented");
}

void SubTweenGroupController::Copy(const ITweener& /*other*/) {
    throw NotImplementedError("copying a sub-group is not implemented");
}

// Not in the start step: the enclosing group may play it before that, and would wait for ever for an end it missed.
void SubTweenGroupController::OnCreate() {
    onTweenBegin.AddListener(this, &SubTweenGroupController::OnGroupBegun);
    onTweenFinish.AddListener(this, &SubTweenGroupController::OnGroupFinished);
}

}  // namespace Orvik::TweenGroups
