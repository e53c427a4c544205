#pragma once

#include "Orvik/TweenGroups/Tweeners/RangeTweener.h"

namespace Orvik::TweenGroups::Tweeners {

// Fills or empties its object's image.
class TweenerFillAmount : public RangeTweener<float> {
private:
    Engine::Tween CreateTween() override;
};

using TweenerFillAmountEvent = Event<Ref<TweenerFillAmount>>;

}  // namespace Orvik::TweenGroups::Tweeners
