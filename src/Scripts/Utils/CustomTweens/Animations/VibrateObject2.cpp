/*
 * Chains two moves in world y, each taking half of `duration`.
 */
#include "Scripts/Utils/CustomTweens/Animations/VibrateObject2.h"

#include "Engine/Tweens/Tweens.h"

using namespace Engine;

void VibrateObject2::Describe(Type<VibrateObject2>& type) {
    type.Extends<AnimateObject>().Field("deltaY", &VibrateObject2::deltaY).Field("loops", &VibrateObject2::loops);
}

void VibrateObject2::Animate() {
    Transform& transform = GetTransform();
    const float y = transform.Position().y;
    // The later SetLoops replaces the count from Play; 150 loops of 0.2 seconds last 30 seconds.
    Play(Sequence(transform)
             .Append(Tweens::MoveY(transform, y - deltaY, duration / 2))
             .Append(Tweens::MoveY(transform, y, duration / 2)))
        .SetEase(easing)
        .SetLoops(loops);
}
