#pragma once

#include "Orvik/TweenGroups/Tweeners/RangeTweener.h"

namespace Orvik::TweenGroups::Tweeners {

// Counts from one number to another in its object's text label.
class TweenerNumberText : public RangeTweener<float> {
public:
    static void Describe(Engine::Type<TweenerNumberText>& type);

    // A number pattern such as "0.00". Zero is always written "0", and a copy keeps its own pattern.
    std::string format = "0";
    float animatedValue = 0;

private:
    Engine::Tween CreateTween() override;
};

using TweenerNumberTextEvent = Event<Ref<TweenerNumberText>>;

}  // namespace Orvik::TweenGroups::Tweeners
