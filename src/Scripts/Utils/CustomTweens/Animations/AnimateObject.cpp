/*
 * Holds what the panel motions share: a subclass builds a tween in Animate and passes it through
 * Play or PlayEased, which add the common settings.
 */
#include "Scripts/Utils/CustomTweens/Animations/AnimateObject.h"

using namespace Engine;

void AnimateObject::Describe(Type<AnimateObject>& type) {
    type.Field("startOnAwake", &AnimateObject::startOnAwake)
        .Field("loop", &AnimateObject::loop)
        .Field("easing", &AnimateObject::easing)
        .Field("duration", &AnimateObject::duration)
        .Field("delay", &AnimateObject::delay)
        .Field("OnAnimationCompleteEvent", &AnimateObject::OnAnimationCompleteEvent)
        .Method("Animate", &AnimateObject::Animate);
}

void AnimateObject::OnStart() {
    if (startOnAwake) Animate();
}

void AnimateObject::AnimationComplete() {
    OnAnimationCompleteEvent.Raise();
}

Tween AnimateObject::Play(const Tween& motion) {
    // The completion step goes through the virtual AnimationComplete, so a subclass can change
    // what happens at the end.
    return motion.SetLoops(loop ? EndlessLoops : 1).OnComplete(this, [this] { AnimationComplete(); });
}

Tween AnimateObject::PlayEased(const Tween& motion) {
    return Play(motion).SetEase(easing).SetDelay(delay);
}
