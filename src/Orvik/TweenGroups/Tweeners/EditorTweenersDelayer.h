#pragma once

#include <vector>

#include "Orvik/TweenGroups/Tweeners/TweenerBase.h"

namespace Orvik::TweenGroups::Tweeners {

// An editing aid that staggers the delays of many tweeners.
class EditorTweenersDelayer : public Engine::Component {
public:
    static void Describe(Engine::Type<EditorTweenersDelayer>& type);

    // Takes the tweeners on the container's active objects as the targets.
    void InspectorPopuplate();
    void InspectorApply();
    // For an editor to call.
    void OnReset() { container = &Object(); }

    float initialDelay = 0;
    float step = 0;
    bool isDelayPercentageOfDuration = false;
    Ref<SceneObject> container;
    std::vector<Ref<TweenerBase>> targets;
};

using EditorTweenersDelayerEvent = Event<Ref<EditorTweenersDelayer>>;

}  // namespace Orvik::TweenGroups::Tweeners
