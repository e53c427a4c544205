#pragma once

#include "Engine/Engine.h"

namespace Engine {
class ParticleSystem;
}  // namespace Engine

namespace Orvik::Particles {

// Says when the particle system beside it, with those below it, has died out.
class ParticleSystemEvents final : public Engine::Component {
public:
    static void Describe(Engine::Type<ParticleSystemEvents>& type);

    const Ref<Engine::ParticleSystem>& System() const { return system; }
    // Whether the system was alive at the last look.
    bool TurnedOn() const { return turnedOn; }

    Event<> onEnd;

private:
    void OnCreate() override;
    void OnFrame() override;

    Ref<Engine::ParticleSystem> system;
    bool turnedOn = false;
};

}  // namespace Orvik::Particles
