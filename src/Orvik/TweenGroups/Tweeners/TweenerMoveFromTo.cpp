/*
 * Builds a move between the positions of two anchors. Both are read when the tween is built, so an
 * anchor that moves later has no effect until the tween is killed and built again.
 */
#include "Orvik/TweenGroups/Tweeners/TweenerMoveFromTo.h"

#include "Engine/Tweens/Tweens.h"

using namespace Engine;

namespace Orvik::TweenGroups::Tweeners {

void TweenerMoveFromTo::Describe(Type<TweenerMoveFromTo>& type) {
    type.Extends<TweenerBase>()
        .Field("fromAnchor", &TweenerMoveFromTo::fromAnchor)
        .Field("toAnchor", &TweenerMoveFromTo::toAnchor);
}

void TweenerMoveFromTo::CopySpecific(const TweenerBase& other) {
    fromAnchor = static_cast<const TweenerMoveFromTo&>(other).fromAnchor;
}

Tween TweenerMoveFromTo::CreateTween() {
    const auto positionOf = [this](const Ref<Transform>& anchor) {
        // An unset anchor means the place where the object itself stands at that moment.
        return (anchor ? *anchor : GetTransform()).Position();
    };
    return Tweens::Move(GetTransform(), positionOf(toAnchor), Duration()).From(positionOf(fromAnchor));
}

}  // namespace Orvik::TweenGroups::Tweeners
