/*
 * Builds the fade of the canvas group from `from` to `to` over the timing's duration.
 */
#include "Orvik/TweenGroups/Tweeners/TweenerAlpha.h"

#include "Engine/Tweens/Tweens.h"

using namespace Engine;

namespace Orvik::TweenGroups::Tweeners {

Tween TweenerAlpha::CreateTween() {
    return Tweens::Fade(CachedCanvasGroup(), to, Duration()).From(from);
}

}  // namespace Orvik::TweenGroups::Tweeners
