/*
 * Keeps the two end values of a tween for subclasses, whose CreateTween reads them when the tween
 * is built.
 */
#pragma once

#include "Orvik/TweenGroups/Tweeners/TweenerBase.h"

namespace Orvik::TweenGroups::Tweeners {

// A tweener that runs between two given values.
template <class Value>
class RangeTweener : public TweenerBase {
public:
    static void Describe(Engine::Type<RangeTweener>& type) {
        type.template Extends<TweenerBase>().Field("from", &RangeTweener::from).Field("to", &RangeTweener::to);
    }

    Value from;
    Value to;

protected:
    explicit RangeTweener(Value from = Value(0), Value to = Value(1)) : from(from), to(to) {}

    void CopySpecific(const TweenerBase& other) override {
        // The cast is unchecked. It holds because TweenerBase::Copy calls this only when both
        // objects have the same type.
        from = static_cast<const RangeTweener&>(other).from;
        to = static_cast<const RangeTweener&>(other).to;
    }
};

}  // namespace Orvik::TweenGroups::Tweeners
