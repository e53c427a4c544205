/*
 * Builds a local move that ends where the object stands now and starts `movement` before it.
 */
#include "Orvik/TweenGroups/Tweeners/TweenerLocalMovement.h"

#include "Engine/Tweens/Tweens.h"

using namespace Engine;

namespace Orvik::TweenGroups::Tweeners {

Tween TweenerLocalMovement::CreateTween() {
    const Vec3 place = GetTransform().LocalPosition();
    // At (5, 0, 0) with a movement of (2, 0, 0) the object starts at (3, 0, 0) and comes back to
    // (5, 0, 0).
    return Tweens::MoveLocal(GetTransform(), place, Duration()).From(place - movement);
}

}  // namespace Orvik::TweenGroups::Tweeners
