#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Tweens/Curve.h"
#include "Engine/Tweens/Ease.h"

namespace Orvik::TweenGroups::Tweeners {

// The timing of a tweener.
class ITweenData {
public:
    virtual ~ITweenData() = default;

    // Whether the ease code counts, or the curve.
    virtual bool UseEasing() const = 0;
    virtual Engine::Ease Easing() const = 0;
    virtual const Engine::Curve& Curve() const = 0;
    virtual float DurationSeconds() const = 0;
    // 0 plays once, and a negative number without end.
    virtual int Loops() const = 0;
};

using TweenDataEvent = Engine::Event<std::shared_ptr<ITweenData>>;

}  // namespace Orvik::TweenGroups::Tweeners
