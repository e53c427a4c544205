#pragma once

#include <vector>

#include "Engine/Engine.h"

namespace Orvik::Scenes {

// Switches components off when its object is created. Every build counts as a mobile one.
class DisableBehavioursOnMobile final : public Engine::Component {
public:
    static void Describe(Engine::Type<DisableBehavioursOnMobile>& type);

    std::vector<Ref<Engine::Component>> targets;

private:
    void OnCreate() override;
};

using DisableBehavioursOnMobileEvent = Event<Ref<DisableBehavioursOnMobile>>;

}  // namespace Orvik::Scenes
