/*
 * Polls the particle system on each frame and raises `onEnd` on the frame that finds it dead after
 * one that found it alive, so a system already dead at creation raises nothing until it has lived.
 */
#include "OrvikUtils/Particles/ParticleSystemEvents.h"

#include "Engine/Rendering/ParticleSystem.h"

using namespace Engine;

namespace Orvik::Particles {

void ParticleSystemEvents::Describe(Type<ParticleSystemEvents>& type) {
    type.Field("onEnd", &ParticleSystemEvents::onEnd);
}

void ParticleSystemEvents::OnCreate() {
    system = Object().Get<ParticleSystem>();
    turnedOn = system->IsAlive();
}

void ParticleSystemEvents::OnFrame() {
    const bool wasAlive = std::exchange(turnedOn, system->IsAlive());
    if (wasAlive && !turnedOn) onEnd.Raise();
}

}  // namespace Orvik::Particles
