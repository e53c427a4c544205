#pragma once

#include "Orvik/TweenGroups/Tweeners/MovementTweener.h"

namespace Orvik::TweenGroups::Tweeners {

// Moves its object's rectangle against its anchors.
class TweenerRtRelativeMovement : public MovementTweener<Vec2> {
private:
    Engine::Tween CreateTween() override;
    Engine::RectTransform& Rt() { return Own(_rt); }

    Ref<Engine::RectTransform> _rt;
};

using TweenerRtRelativeMovementEvent = Event<Ref<TweenerRtRelativeMovement>>;

}  // namespace Orvik::TweenGroups::Tweeners
