/*
 * Slides the rectangle into the anchored position it has when the tween is created, starting
 * `movement` before it.
 */
#include "Orvik/TweenGroups/Tweeners/TweenerRtRelativeMovement.h"

#include "Engine/Tweens/Tweens.h"

using namespace Engine;

namespace Orvik::TweenGroups::Tweeners {

Tween TweenerRtRelativeMovement::CreateTween() {
    const Vec2 place = Rt().AnchoredPosition();
    return Tweens::MoveAnchored(Rt(), place, Duration()).From(place - movement);
}

}  // namespace Orvik::TweenGroups::Tweeners
