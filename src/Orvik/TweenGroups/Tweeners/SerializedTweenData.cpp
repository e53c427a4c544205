/*
 * Registers the timing's private fields by name, which a static member may reach. The names keep
 * their leading underscore, and data that uses them depends on that spelling.
 */
#include "Orvik/TweenGroups/Tweeners/SerializedTweenData.h"

namespace Orvik::TweenGroups::Tweeners {

void SerializedTweenData::Describe(Engine::Type<SerializedTweenData>& type) {
    type.Field("_useEasing", &SerializedTweenData::_useEasing)
        .Field("_easing", &SerializedTweenData::_easing)
        .Field("_animationCurve", &SerializedTweenData::_animationCurve)
        .Field("_durationSeconds", &SerializedTweenData::_durationSeconds)
        .Field("_loops", &SerializedTweenData::_loops);
}

}  // namespace Orvik::TweenGroups::Tweeners
