/*
 * Chains two scale tweens, to `scale` and back, so a whole pulse takes 0.1 seconds.
 */
#include "Scripts/Utils/CustomTweens/Animations/ButtonPressing.h"

#include "Engine/Tweens/Tweens.h"

using namespace Engine;

namespace {

constexpr float SecondsEachWay = 0.05f;

}  // namespace

void ButtonPressing::Describe(Type<ButtonPressing>& type) {
    type.Field("scale", &ButtonPressing::scale).Method("Pulse", &ButtonPressing::Pulse);
}

void ButtonPressing::Pulse() {
    Transform& transform = GetTransform();
    Sequence(transform)
        .Append(Tweens::Scale(transform, Vec3(scale), SecondsEachWay))
        .Append(Tweens::Scale(transform, Vec3(1), SecondsEachWay));
}
