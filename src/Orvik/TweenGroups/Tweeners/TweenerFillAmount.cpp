/*
 * Builds the fill of the image from `from` to `to`, looking the image up anew for each tween
 * built.
 */
#include "Orvik/TweenGroups/Tweeners/TweenerFillAmount.h"

#include "Engine/Tweens/Tweens.h"
#include "Engine/Ui/Image.h"

using namespace Engine;

namespace Orvik::TweenGroups::Tweeners {

Tween TweenerFillAmount::CreateTween() {
    return Tweens::Fill(Own<Image>(), to, Duration()).From(from);
}

}  // namespace Orvik::TweenGroups::Tweeners
