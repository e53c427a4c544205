#pragma once

#include "Orvik/TweenGroups/Tweeners/TweenerBase.h"

namespace Orvik::TweenGroups::Tweeners {

// Moves its object from where one anchor stands, when the tween is built, to where another does.
class TweenerMoveFromTo : public TweenerBase {
public:
    static void Describe(Engine::Type<TweenerMoveFromTo>& type);

    // Each is the object's own transform when unset. A copy takes over only the first.
    Ref<Engine::Transform> fromAnchor;
    Ref<Engine::Transform> toAnchor;

private:
    Engine::Tween CreateTween() override;
    void CopySpecific(const TweenerBase& other) override;
};

using TweenerMoveFromToEvent = Event<Ref<TweenerMoveFromTo>>;

}  // namespace Orvik::TweenGroups::Tweeners
