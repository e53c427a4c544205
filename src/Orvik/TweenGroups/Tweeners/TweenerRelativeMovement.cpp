/*
 * Builds a tween that ends where the object stands when the tween is created: at x 10 with a
 * movement of 3, it runs from 7 to 10.
 */
#include "Orvik/TweenGroups/Tweeners/TweenerRelativeMovement.h"

#include "Engine/Tweens/Tweens.h"

using namespace Engine;

namespace Orvik::TweenGroups::Tweeners {

Tween TweenerRelativeMovement::CreateTween() {
    const Vec3 place = GetTransform().Position();
    return Tweens::Move(GetTransform(), place, Duration()).From(place - movement);
}

}  // namespace Orvik::TweenGroups::Tweeners
