/*
 * Keeps a tree swaying by starting a new random sequence whenever one completes.
 */
#include "Scripts/Utils/CustomTweens/TreeSimpleAnim.h"

#include "Engine/Tweens/Tweens.h"

using namespace Engine;

namespace {

constexpr int SwayDegrees = 8;
constexpr float ShortestSwaySeconds = 3;
constexpr float LongestSwaySeconds = 4;

}  // namespace

void TreeSimpleAnim::Sway() {
    const int angle = Random::Range(-SwayDegrees, SwayDegrees);
    const float seconds = Random::Range(ShortestSwaySeconds, LongestSwaySeconds);
    Transform& transform = GetTransform();
    // The x and y angles are carried over, so the sway changes z alone. An angle of 5 over 3.6
    // seconds goes to 5 in 1.8 seconds and to -5 in the next 1.8.
    const Vec2 tilt(transform.LocalEuler());
    Sequence(transform)
        .Append(Tweens::RotateLocal(transform, FromEuler(Vec3(tilt, angle)), seconds / 2))
        .Append(Tweens::RotateLocal(transform, FromEuler(Vec3(tilt, -angle)), seconds / 2))
        .OnComplete(this, [this] { Sway(); });
}
