#pragma once

#include "Orvik/TweenGroups/Tweeners/MovementTweener.h"

namespace Orvik::TweenGroups::Tweeners {

// Moves its object in the world's space.
class TweenerRelativeMovement : public MovementTweener<Vec3> {
private:
    Engine::Tween CreateTween() override;
};

using TweenerRelativeMovementEvent = Event<Ref<TweenerRelativeMovement>>;

}  // namespace Orvik::TweenGroups::Tweeners
