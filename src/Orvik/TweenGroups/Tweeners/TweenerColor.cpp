/*
 * Builds the colour change of the graphic from `from` to `to` over the timing's duration.
 */
#include "Orvik/TweenGroups/Tweeners/TweenerColor.h"

#include "Engine/Tweens/Tweens.h"

using namespace Engine;

namespace Orvik::TweenGroups::Tweeners {

Tween TweenerColor::CreateTween() {
    return Tweens::Recolor(CachedGraphic(), to, Duration()).From(from);
}

}  // namespace Orvik::TweenGroups::Tweeners
