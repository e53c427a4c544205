/*
 * Chains two group controllers by listening for the finish of whichever is running. Play starts
 * the first group, and the finish handlers start the other or, once the second has finished, end
 * the transition. They tell these cases apart by isForward, and each listener is attached just for
 * the run it waits for.
 */
#include "OrvikUtils/TweenGroups/TweenGroupsTransition.h"

using namespace Engine;

namespace Orvik::TweenGroups {

void TweenGroupsTransition::Describe(Type<TweenGroupsTransition>& type) {
    using Self = TweenGroupsTransition;
    type.Field("_source", &Self::_source)
        .Field("playSourceForward", &Self::playSourceForward)
        .Field("_destination", &Self::_destination)
        .Field("playDestinationBackwards", &Self::playDestinationBackwards)
        .Field("onBegin", &Self::onBegin)
        .Field("onTransitioning", &Self::onTransitioning)
        .Field("onEnd", &Self::onEnd)
        .Method("SetSource", &Self::SetSource)
        .Method("SetDestination", &Self::SetDestination)
        .Method("SetIsForward", &Self::SetIsForward)
        .Method("Play", &Self::Play)
        .Method("PlayForward", &Self::PlayForward)
        .Method("PlayBackwards", &Self::PlayBackwards)
        .Method("InspectorPlayForward", &Self::InspectorPlayForward)
        .Method("InspectorPlayBackwards", &Self::InspectorPlayBackwards);
}

void TweenGroupsTransition::Play(bool forward) {
    onBegin.Raise(this);
    // Set before a group is started, because an empty group finishes inside its Play and the
    // finish handler reads this at once.
    isForward = forward;
    // With playSourceForward true and playDestinationBackwards false, forward plays the source
    // with true, then the destination with !false = true; backwards plays the destination with
    // false, then the source with !true = false.
    forward ? PlaySource(playSourceForward) : PlayDestination(playDestinationBackwards);
}

void TweenGroupsTransition::PlaySource(bool direction) {
    if (!_source) return Log::Error("{}: the source is not set", Path());
    // Removing first keeps a single registration when a transition is begun again before the
    // source has finished.
    StopListeningToSource();
    StartListeningToSource();
    _source->Play(direction);
}

void TweenGroupsTransition::PlayDestination(bool direction) {
    if (!_destination) return Log::Error("{}: the destination is not set", Path());
    StopListeningToDestination();
    StartListeningToDestination();
    _destination->Play(direction);
}

void TweenGroupsTransition::StartListeningToSource() {
    _source->onTweenFinish.AddListener(this, &TweenGroupsTransition::OnSourceFinished);
}

void TweenGroupsTransition::StopListeningToSource() {
    if (_source) _source->onTweenFinish.RemoveListener(this, &TweenGroupsTransition::OnSourceFinished);
}

void TweenGroupsTransition::StartListeningToDestination() {
    _destination->onTweenFinish.AddListener(this, &TweenGroupsTransition::OnDestinationFinished);
}

void TweenGroupsTransition::StopListeningToDestination() {
    if (_destination) _destination->onTweenFinish.RemoveListener(this, &TweenGroupsTransition::OnDestinationFinished);
}

void TweenGroupsTransition::OnSourceFinished() {
    StopListeningToSource();
    // Backwards the source comes second, so its finish is the end.
    if (!isForward) return onEnd.Raise(this);
    onTransitioning.Raise(this);
    PlayDestination(!playDestinationBackwards);
}

void TweenGroupsTransition::OnDestinationFinished() {
    StopListeningToDestination();
    if (isForward) return onEnd.Raise(this);
    onTransitioning.Raise(this);
    PlaySource(!playSourceForward);
}

}  // namespace Orvik::TweenGroups
