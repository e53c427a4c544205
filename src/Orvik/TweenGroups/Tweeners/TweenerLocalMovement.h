#pragma once

#include "Orvik/TweenGroups/Tweeners/MovementTweener.h"

namespace Orvik::TweenGroups::Tweeners {

// Moves its object in its parent's space.
class TweenerLocalMovement : public MovementTweener<Vec3> {
private:
    Engine::Tween CreateTween() override;
};

using TweenerLocalMovementEvent = Event<Ref<TweenerLocalMovement>>;

}  // namespace Orvik::TweenGroups::Tweeners
