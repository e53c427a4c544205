/*
 * Builds a scale tween with both ends taken from the range, so the object's current scale sets
 * neither.
 */
#include "Orvik/TweenGroups/Tweeners/TweenerScale.h"

#include "Engine/Tweens/Tweens.h"

using namespace Engine;

namespace Orvik::TweenGroups::Tweeners {

Tween TweenerScale::CreateTween() {
    return Tweens::Scale(GetTransform(), to, Duration()).From(from);
}

}  // namespace Orvik::TweenGroups::Tweeners
