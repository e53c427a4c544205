/*
 * Fills a list with the tweeners below a container and then gives them rising delays in list
 * order. InspectorPopuplate makes the list and InspectorApply writes the delays, so the list can
 * be changed between the two.
 */
#include "Orvik/TweenGroups/Tweeners/EditorTweenersDelayer.h"

using namespace Engine;

namespace Orvik::TweenGroups::Tweeners {

void EditorTweenersDelayer::Describe(Type<EditorTweenersDelayer>& type) {
    using Self = EditorTweenersDelayer;
    type.Field("initialDelay", &Self::initialDelay)
        .Field("step", &Self::step)
        .Field("isDelayPercentageOfDuration", &Self::isDelayPercentageOfDuration)
        .Field("container", &Self::container)
        .Field("targets", &Self::targets)
        .Method("InspectorPopuplate", &Self::InspectorPopuplate)
        .Method("InspectorApply", &Self::InspectorApply)
        .Method("OnReset", &Self::OnReset);
}

void EditorTweenersDelayer::InspectorPopuplate() {
    // The targets stay as they were.
    if (!container) return Log::Error("{}: the container is not set", Path());
    targets = container->GetAllInChildren<TweenerBase>();
}

void EditorTweenersDelayer::InspectorApply() {
    // With an initial delay of 0.5 and a step of 0.25 the targets get 0.5, 0.75, 1 and so on. An
    // empty reference is skipped without using up a step.
    float delay = initialDelay;
    for (const auto& target : targets) {
        if (!target) continue;
        isDelayPercentageOfDuration ? target->SetDelaySecondsAsPercentage(delay) : target->SetDelaySeconds(delay);
        delay += step;
    }
}

}  // namespace Orvik::TweenGroups::Tweeners
