/*
 * Declares a tweener that takes its two scales from the range base and adds only the making of the
 * tween.
 */
#pragma once

#include "Orvik/TweenGroups/Tweeners/RangeTweener.h"

namespace Orvik::TweenGroups::Tweeners {

// Scales its object.
class TweenerScale : public RangeTweener<Vec3> {
private:
    Engine::Tween CreateTween() override;
};

using TweenerScaleEvent = Event<Ref<TweenerScale>>;

}  // namespace Orvik::TweenGroups::Tweeners
