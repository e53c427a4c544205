#pragma once

#include "OrvikUtils/TweenGroups/TweenGroupController.h"

namespace Orvik::TweenGroups {

class TweenGroupsTransition;

using TweenGroupsTransitionEvent = Event<Ref<TweenGroupsTransition>>;

// Plays a source group and then a destination group. Backwards it retraces that: the other order, each group in the
// other direction. On reaching a group that is not set it logs an error and goes no further.
class TweenGroupsTransition : public Engine::Component {
public:
    static void Describe(Engine::Type<TweenGroupsTransition>& type);

    const Ref<TweenGroupController>& Source() const { return _source; }
    void SetSource(const Ref<TweenGroupController>& value) { _source = value; }
    const Ref<TweenGroupController>& Destination() const { return _destination; }
    void SetDestination(const Ref<TweenGroupController>& value) { _destination = value; }
    bool IsForward() const { return isForward; }
    void SetIsForward(bool value) { isForward = value; }

    void Play(bool forward);
    void PlayForward() { Play(true); }
    void PlayBackwards() { Play(false); }
    void InspectorPlayForward() { Play(true); }
    void InspectorPlayBackwards() { Play(false); }

    // The groups' directions in a forward transition.
    bool playSourceForward = false;
    bool playDestinationBackwards = false;
    TweenGroupsTransitionEvent onBegin;
    // Between the two groups.
    TweenGroupsTransitionEvent onTransitioning;
    TweenGroupsTransitionEvent onEnd;

private:
    void PlaySource(bool direction);
    void PlayDestination(bool direction);
    void StartListeningToSource();
    void StopListeningToSource();
    void StartListeningToDestination();
    void StopListeningToDestination();
    void OnSourceFinished();
    void OnDestinationFinished();

    Ref<TweenGroupController> _source;
    Ref<TweenGroupController> _destination;
    bool isForward = false;
};

}  // namespace Orvik::TweenGroups
