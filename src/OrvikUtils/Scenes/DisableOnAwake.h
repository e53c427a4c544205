#pragma once

#include "Engine/Engine.h"

namespace Orvik::Scenes {

// Deactivates its object the first time it becomes active.
class DisableOnAwake final : public Engine::Component {
    void OnCreate() override { Object().SetActive(false); }
};

using DisableOnAwakeEvent = Event<Ref<DisableOnAwake>>;

}  // namespace Orvik::Scenes
