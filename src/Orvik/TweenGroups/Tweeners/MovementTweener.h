#pragma once

#include "Orvik/TweenGroups/Tweeners/TweenerBase.h"

namespace Orvik::TweenGroups::Tweeners {

// A tweener that makes one movement, which ends where the object stands when the tween is built.
template <class Vector>
class MovementTweener : public TweenerBase {
public:
    static void Describe(Engine::Type<MovementTweener>& type) {
        type.template Extends<TweenerBase>().Field("movement", &MovementTweener::movement);
    }

    Vector movement{0};

protected:
    void CopySpecific(const TweenerBase& other) override {
        movement = static_cast<const MovementTweener&>(other).movement;
    }
};

}  // namespace Orvik::TweenGroups::Tweeners
