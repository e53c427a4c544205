/*
 * Chains two moves in world x, each taking half of `duration`.
 */
#include "Scripts/Utils/CustomTweens/Animations/VibrateObject.h"

#include "Engine/Tweens/Tweens.h"

using namespace Engine;

void VibrateObject::Describe(Type<VibrateObject>& type) {
    type.Extends<AnimateObject>().Field("deltaX", &VibrateObject::deltaX);
}

void VibrateObject::Animate() {
    Transform& transform = GetTransform();
    const float x = transform.Position().x;
    // Play, unlike PlayEased, sets neither ease nor delay, so the ease is added here and `delay`
    // has no effect.
    Play(Sequence(transform)
             .Append(Tweens::MoveX(transform, x - deltaX, duration / 2))
             .Append(Tweens::MoveX(transform, x, duration / 2)))
        .SetEase(easing);
}
