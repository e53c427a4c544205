/*
 * Starts one relative rotation about the z axis and repeats it.
 */
#include "Scripts/Utils/CustomTweens/Animations/SpinningLoading.h"

#include "Engine/Tweens/Tweens.h"

using namespace Engine;

namespace {

constexpr Vec3 Turn{0, 0, -359};

}  // namespace

void SpinningLoading::Describe(Type<SpinningLoading>& type) {
    type.Field("timeLoop", &SpinningLoading::timeLoop);
}

void SpinningLoading::OnStart() {
    // The linear ease keeps the speed even, where another would vary it within each turn.
    Tweens::RotateBy(GetTransform(), Turn, timeLoop).SetEase(Ease::Linear).SetLoops(EndlessLoops);
}
