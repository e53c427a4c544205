/*
 * Adds a canvas group to fade to the range of two numbers, 0 to 1 by default.
 */
#pragma once

#include "Engine/Ui/CanvasGroup.h"
#include "Orvik/TweenGroups/Tweeners/RangeTweener.h"

namespace Orvik::TweenGroups::Tweeners {

// Fades its object's canvas group.
class TweenerAlpha : public RangeTweener<float> {
private:
    Engine::Tween CreateTween() override;
    Engine::CanvasGroup& CachedCanvasGroup() { return Own(_cachedCanvasGroup); }

    // Empty until the first tween is built; Own then fills it or throws.
    Ref<Engine::CanvasGroup> _cachedCanvasGroup;
};

using TweenerAlphaEvent = Event<Ref<TweenerAlpha>>;

}  // namespace Orvik::TweenGroups::Tweeners
