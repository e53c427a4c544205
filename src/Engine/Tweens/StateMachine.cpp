/*
 * Answers named events by switching state and playing the steps of the matching transition as one
 * sequence. SendEvent checks the state, finishes the animation before, and has AddStep join a
 * tween for each change a step asks for; OnEnable sends its event the same way. The Describe
 * functions bind the fields to their names in data.
 */
#include "Engine/Tweens/StateMachine.h"

#include "Engine/Core/RectTransform.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Data/Type.h"
#include "Engine/Tweens/Tweens.h"

namespace Engine {
namespace {

using Step = StateMachine::Step;

// Unlike ValueTween::From, this leaves the value alone until the step's turn has come.
Tween TweenVector(const Step& step, Transform& transform, Vec3 end, ValueTween<Vec3>::Getter get,
                  ValueTween<Vec3>::Setter set) {
    // The fixed start is copied into the getter, so the tween reads it instead of the transform.
    if (step.from) get = [start = *step.from] { return start; };
    return ValueTween<Vec3>(transform, std::move(get), std::move(set), end, step.duration);
}

Tween TweenPosition(const Step& step, Transform& transform) {
    // The base class's position is the one written in data: for a rectangle it counts from the anchor.
    return TweenVector(
        step, transform, *step.position, [&transform] { return transform.Transform::LocalPosition(); },
        [&transform](Vec3 value) { transform.Transform::SetLocalPosition(value); });
}

Tween TweenRotation(const Step& step, Transform& transform) {
    // Two ways to turn: without a start the tween works on rotations, while with one it runs
    // through the Euler angles as plain numbers and can go the long way round. The empty getter
    // below is fine, as TweenVector replaces it when `from` is set.
    if (!step.from) return Tweens::RotateLocal(transform, FromEuler(*step.rotation), step.duration);
    return TweenVector(step, transform, *step.rotation, {}, std::bind_front(&Transform::SetLocalEuler, &transform));
}

Tween TweenScale(const Step& step, Transform& transform) {
    return TweenVector(step, transform, *step.scale, std::bind_front(&Transform::LocalScale, &transform),
                       std::bind_front(&Transform::SetLocalScale, &transform));
}

// The tweens are joined, never appended, so every delay counts from the event. A step with a delay
// of 0.5, a duration of 1 and `andBack` ends at 0.5 + 2 * 1 = 2.5 seconds.
void AddStep(const Sequence& sequence, const Step& step, SceneObject& object) {
    const auto addMotion = [&](const Tween& tween) {
        sequence.Join(
            tween.SetEase(step.ease).SetDelay(step.delay).SetLoops(step.andBack ? 2 : 1, LoopMode::BackAndForth));
    };
    if (step.position) addMotion(TweenPosition(step, object.GetTransform()));
    if (step.rotation) addMotion(TweenRotation(step, object.GetTransform()));
    if (step.scale) addMotion(TweenScale(step, object.GetTransform()));
    if (step.active) {
        // An empty sequence has no length, so it completes, and flips the object, once its delay
        // is over.
        const auto flip = [&object, active = *step.active] { object.SetActive(active); };
        sequence.Join(Sequence(object).SetDelay(step.delay).OnComplete(&object, flip));
    }
}

}  // namespace

void StateMachine::Step::Describe(Type<Step>& type) {
    type.Field("target", &Step::target)
        .Field("position", &Step::position)
        .Field("rotation", &Step::rotation)
        .Field("scale", &Step::scale)
        .Field("from", &Step::from)
        .Field("active", &Step::active)
        .Field("delay", &Step::delay)
        .Field("duration", &Step::duration)
        .Field("ease", &Step::ease)
        .Field("andBack", &Step::andBack);
}

void StateMachine::Transition::Describe(Type<Transition>& type) {
    type.Field("from", &Transition::from)
        .Field("to", &Transition::to)
        .Field("steps", &Transition::steps)
        .Field("onDone", &Transition::onDone);
}

void StateMachine::Describe(Type<StateMachine>& type) {
    type.Field("name", &StateMachine::name)
        .Field("state", &StateMachine::state)
        .Field("eventOnEnable", &StateMachine::eventOnEnable)
        .Field("events", &StateMachine::events)
        .Method("SendEvent", &StateMachine::SendEvent);
}

void StateMachine::SendEvent(const std::string& event) {
    const auto found = events.find(event);
    if (found == events.end()) return;
    const Transition& transition = found->second;
    if (!transition.from.empty() && transition.from != state) return;

    // Brings the old steps to their end values before the new ones read their starts. This can
    // raise the old `onDone`, and so enter this method again.
    animation.Complete();
    // Its end may have sent another event, whose animation must not run on beside this one.
    animation.Kill();
    // The state changes when the animation starts, not when it ends. An event from "closed" to
    // "open" sent twice in a row is therefore ignored the second time.
    if (!transition.to.empty()) state = transition.to;
    const Sequence sequence(*this);
    for (const Step& step : transition.steps) AddStep(sequence, step, step.target ? *step.target : Object());
    // The reference stays valid after this call because a std::map does not move its entries;
    // removing the entry would break it.
    animation = sequence.OnComplete(this, [&transition] { transition.onDone.Raise(); });
}

void StateMachine::OnEnable() {
    SendEvent(eventOnEnable);
}

}  // namespace Engine
