/*
 * Plays the tweeners of one named group together and turns their separate endings into a single
 * one. Play prepares each member, listens to it and then starts it; a finish or premature stop
 * comes back through OnControlledTweenerFinish, which counts it and lets FinishIfNoMoreTweeners
 * decide whether the group is done. The list awaitedTweeners holds a value just while a play is
 * running, so it doubles as the playing state. Tweeners and listeners can call back in the middle
 * of Play, so the order of its steps matters.
 */
#include "OrvikUtils/TweenGroups/TweenGroupController.h"

#include "OrvikUtils/Utils/ApplicationUtils.h"

using namespace Engine;
using Orvik::Utils::ApplicationUtils::InvokeIfPlaying;

namespace Orvik::TweenGroups {

void TweenGroupController::Describe(Type<TweenGroupController>& type) {
    using Self = TweenGroupController;
    type.Field("_group", &Self::_group)
        .Field("_target", &Self::_target)
        .Field("includeChildren", &Self::includeChildren)
        .Field("dynamicTweens", &Self::dynamicTweens)
        .Field("activateObjects", &Self::activateObjects)
        .Field("enableComponents", &Self::enableComponents)
        .Field("restartTweeners", &Self::restartTweeners)
        .Field("tweenersStartBackwards", &Self::tweenersStartBackwards)
        .Field("playOnStartOption", &Self::playOnStartOption)
        .Field("deactivateOption", &Self::deactivateOption)
        .Field("onTweenGroupChange", &Self::onTweenGroupChange)
        .Field("onTweenBegin", &Self::onTweenBegin)
        .Field("onTweenFinish", &Self::onTweenFinish)
        .Method("SetGroup", &Self::SetGroup)
        .Method("SetTarget", &Self::SetTarget)
        .Method("Play", static_cast<void (Self::*)(bool)>(&Self::Play))
        .Method("Play", static_cast<void (Self::*)(bool, const std::string&)>(&Self::Play))
        .Method("PlayForward", &Self::PlayForward)
        .Method("PlayBackwards", &Self::PlayBackwards)
        .Method("InspectorPlayForward", &Self::InspectorPlayForward)
        .Method("InspectorPlayBackwards", &Self::InspectorPlayBackwards);
}

void TweenGroupController::SetGroup(const std::string& value) {
    if (std::exchange(_group, value) != value) onTweenGroupChange.Raise(this);
}

void TweenGroupController::Play(bool forward, const std::string& group) {
    // A repeat in the running direction is ignored unless restartTweeners is on; the opposite
    // direction takes over from the running play.
    if (IsPlaying() && IsForward() == forward && !restartTweeners) return;
    if (!Target().IsActiveInScene()) {
        if (!activateObjects) return;
        Target().SetActive(true);
    }

    isForward = forward;
    // Detaches from the interrupted play, so that its tweeners' endings are not counted in this
    // one. Each detachment adds to completedTweeners, which is why the counter is cleared only
    // afterwards.
    if (awaitedTweeners) {
        for (const auto& tweener : *awaitedTweeners) StopWaitingTweener(tweener);
    }
    awaitedTweeners.emplace();
    completedTweeners = 0;
    // Holds the finish back while members are being started. If the first of three ends inside its
    // own Play, the count is 1 of 1, and without this flag the group would finish with two still
    // to start.
    hasStartedAllTweeners = false;

    const unsigned thisPlay = ++playsBegun;
    for (const auto& tweener : EnumerateTweenersOfGroup(group)) {
        // Switching an object on can run other code, so the reference and the play number are
        // checked after Prepare.
        if (tweener && Prepare(*tweener, forward) && tweener && playsBegun == thisPlay) {
            // Listening comes first, or a tweener that finishes inside its start would not be
            // counted.
            StartWaitingTweener(tweener);
            restartTweeners ? tweener->Restart(forward) : tweener->Play(forward);
        }
        // A newer play has replaced the awaited list and the counters, so the older one leaves
        // without touching them.
        if (playsBegun != thisPlay) return;
    }

    hasStartedAllTweeners = true;
    onTweenBegin.Raise(this);
    FinishIfNoMoreTweeners();
}

std::vector<Ref<ITweener>> TweenGroupController::Tweeners() {
    // With dynamicTweens off the first result is kept, even if the target or includeChildren
    // changes later.
    if (dynamicTweens || !_tweeners) {
        _tweeners =
            includeChildren ? Target().GetAllInChildren<ITweener>(Inactive::Include) : Target().GetAll<ITweener>();
    }
    return *_tweeners;
}

std::vector<Ref<ITweener>> TweenGroupController::EnumerateTweenersOfGroup(const std::string& group) {
    auto members = Tweeners();
    std::erase_if(members, [&](const Ref<ITweener>& tweener) {
        return !tweener || tweener->TweenGroup() != group || tweener.As<TweenGroupController>().Get() == this;
    });
    return members;
}

void TweenGroupController::Copy(const TweenGroupController& other) {
    SetGroup(other._group);
    includeChildren = other.includeChildren;
    dynamicTweens = other.dynamicTweens;
    activateObjects = other.activateObjects;
    restartTweeners = other.restartTweeners;
}

bool TweenGroupController::ShouldDeactivate(bool finishedForward) const {
    using enum DeactivateOption;
    return deactivateOption == OnCompleteBoth ||
           deactivateOption == (finishedForward ? OnCompleteForward : OnCompleteBackwards);
}

void TweenGroupController::InspectorPlayForward() {
    InvokeIfPlaying([this] { PlayForward(); });
}

void TweenGroupController::InspectorPlayBackwards() {
    InvokeIfPlaying([this] { PlayBackwards(); });
}

void TweenGroupController::OnStart() {
    // Members are told to complete backwards, without invoking events, before a play on start can
    // begin.
    if (tweenersStartBackwards || playOnStartOption == PlayOnStartOption::Backwards) {
        for (const auto& tweener : EnumerateTweenersOfGroup(_group)) tweener->Complete(false, false);
    }
    if (playOnStartOption != PlayOnStartOption::None) Play(playOnStartOption == PlayOnStartOption::Forward);
}

bool TweenGroupController::Prepare(ITweener& tweener, bool forward) const {
    // A sub-group that is still starting its members is what led here: driving it would never end.
    const auto* subGroup = dynamic_cast<const TweenGroupController*>(&tweener);
    if (subGroup && subGroup->IsPlaying() && !subGroup->hasStartedAllTweeners) return false;
    // Refused before its object is touched, so a tweener already at the wanted end is not switched
    // on.
    if (!restartTweeners && (forward ? tweener.IsFinishedForward() : tweener.IsFinishedBackwards())) return false;

    SceneObject& holder = tweener.gameObject();
    if (activateObjects) holder.SetActive(true);
    if (!holder.IsActiveInScene()) return false;
    if (enableComponents) tweener.SetIsEnabled(true);
    return tweener.IsEnabled();
}

void TweenGroupController::StartWaitingTweener(const Ref<ITweener>& tweener) {
    awaitedTweeners->push_back(tweener);
    tweener->onFinish().AddListener(this, &TweenGroupController::OnControlledTweenerFinish);
    tweener->onPrematureStop().AddListener(this, &TweenGroupController::OnControlledTweenerDisabled);
}

void TweenGroupController::StopWaitingTweener(const Ref<ITweener>& tweener) {
    ++completedTweeners;
    if (!tweener) return;
    // Both listeners go together, so a tweener that finishes and is then stopped counts once.
    tweener->onFinish().RemoveListener(this, &TweenGroupController::OnControlledTweenerFinish);
    tweener->onPrematureStop().RemoveListener(this, &TweenGroupController::OnControlledTweenerDisabled);
}

void TweenGroupController::OnControlledTweenerFinish(const Ref<ITweener>& tweener) {
    StopWaitingTweener(tweener);
    FinishIfNoMoreTweeners();
}

void TweenGroupController::FinishIfNoMoreTweeners() {
    if (!awaitedTweeners || !hasStartedAllTweeners || completedTweeners != std::ssize(*awaitedTweeners)) return;
    // Cleared before the event, so that a listener sees the group as no longer playing and can
    // start it again at once.
    awaitedTweeners.reset();
    if (ShouldDeactivate(isForward)) Target().SetActive(false);
    onTweenFinish.Raise(this);
}

}  // namespace Orvik::TweenGroups
