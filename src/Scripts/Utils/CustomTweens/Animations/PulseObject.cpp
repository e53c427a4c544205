/*
 * Chains a swell and a shrink into one sequence, so a loop repeats the pair and one pulse takes
 * twice `duration`.
 */
#include "Scripts/Utils/CustomTweens/Animations/PulseObject.h"

#include "Engine/Tweens/Tweens.h"

using namespace Engine;

void PulseObject::Describe(Type<PulseObject>& type) {
    type.Extends<AnimateObject>().Field("pulseScale", &PulseObject::pulseScale).Method("Stop", &PulseObject::Stop);
}

void PulseObject::Animate() {
    Stop();
    Transform& transform = GetTransform();
    sequence = Play(Sequence(transform)
                        .Append(Tweens::Scale(transform, initialScale * Vec3(pulseScale, pulseScale, 1), duration))
                        .Append(Tweens::Scale(transform, initialScale, duration)));
}

void PulseObject::Stop() {
    sequence.Complete();
    sequence.Kill();
    // Set last, so that a pulse cut off midway does not leave the object swollen.
    GetTransform().SetLocalScale(initialScale);
}
