/*
 * Simulates and draws particles in world space. Play starts the emission with a burst; each frame
 * OnFrame moves and ages the particles, drops the expired ones and emits what the rate has earned,
 * until the duration is over or Stop is called. Draw turns each particle into a square that faces
 * the camera and fades with age.
 */
#include "Engine/Rendering/ParticleSystem.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "Engine/Core/Globals.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/Numbers.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Stage.h"

namespace Engine {
namespace {

// For one system. At the limit new particles are dropped; the old ones stay.
constexpr std::size_t MaxParticles = 1000;
// Texture coordinates, clockwise from the top left.
constexpr std::array QuadCorners{Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)};

}  // namespace

void ParticleSystem::Describe(Type<ParticleSystem>& type) {
    type.Field("playOnEnable", &ParticleSystem::playOnEnable)
        .Field("loop", &ParticleSystem::loop)
        .Field("duration", &ParticleSystem::duration)
        .Field("lifetime", &ParticleSystem::lifetime)
        .Field("burst", &ParticleSystem::burst)
        .Field("rate", &ParticleSystem::rate)
        .Field("speed", &ParticleSystem::speed)
        .Field("spread", &ParticleSystem::spread)
        .Field("gravity", &ParticleSystem::gravity)
        .Field("size", &ParticleSystem::size)
        .Field("color", &ParticleSystem::color)
        .Field("material", &ParticleSystem::material)
        .Field("sortingOrder", &ParticleSystem::sortingOrder)
        .Method("Play", &ParticleSystem::Play)
        .Method("Stop", &ParticleSystem::Stop);
}

// Playing again restarts the clock but keeps the particles already in flight.
void ParticleSystem::Play() {
    if (!IsRunning()) return;
    emitting = true;
    elapsed = 0;
    owed = 0;
    Emit(burst);
}

// A looping system without particles still counts, because it goes on emitting until it is
// stopped.
bool ParticleSystem::IsAlive() const {
    return std::ranges::any_of(Object().GetAllInChildren<ParticleSystem>(),
                               [](const auto& system) { return system->emitting || !system->particles.empty(); });
}

void ParticleSystem::OnEnable() {
    Stage::Show(this);
    if (playOnEnable) Play();
}

void ParticleSystem::OnFrame() {
    const float delta = Time::Delta();
    for (Particle& particle : particles) {
        particle.velocity += gravity * delta;
        particle.position += particle.velocity * delta;
        particle.age += delta;
    }
    // Runs before the emission, so that expired particles make room under the limit and new ones
    // start unmoved, at age 0.
    std::erase_if(particles, [&](const Particle& particle) { return particle.age >= lifetime; });

    if (!emitting) return;
    // At a rate of 10 and a frame of 0.25 s, 2.5 are owed: two are emitted and 0.5 is carried
    // over. The whole part is paid off even if the limit kept some from being made.
    owed += rate * delta;
    Emit(TruncateToInt(owed));
    owed -= std::trunc(owed);
    // Counted after emitting, so even a duration of 0 emits for one frame.
    elapsed += delta;
    emitting = loop || elapsed < duration;
}

void ParticleSystem::OnDisable() {
    Stage::Hide(this);
    Stop();
    particles.clear();
}

// A count of zero or less adds nothing.
void ParticleSystem::Emit(int count) {
    for (int made = 0; made < count && particles.size() < MaxParticles; ++made) {
        const float tilt = Random::Range(0.f, spread);
        // The object's rotation is applied last, so the spread lies around its own +y. With a
        // spread of 0 the random turn about y changes nothing.
        const Quat direction = GetTransform().Rotation() * FromEuler({tilt, Random::Range(0.f, 360.f), 0});
        particles.push_back({GetTransform().Position(), direction * Vec3(0, speed, 0)});
    }
}

void ParticleSystem::Draw(Frame& frame) {
    // The age is divided by the lifetime below, and a burst can leave particles here before
    // OnFrame has expired them.
    if (particles.empty() || !frame.GetCamera() || lifetime <= 0) return;
    const Quat facing = frame.GetCamera()->GetTransform().Rotation();
    std::vector<Vertex> vertices;
    vertices.reserve(particles.size() * QuadCorners.size());
    for (const Particle& particle : particles) {
        const Color faded = color.WithAlpha(color.a * (1 - particle.age / lifetime));
        for (const Vec2 uv : QuadCorners) {
            // The corner (0, 0) lands at (-0.5, 0.5), the top left as the camera sees it, because
            // v grows downward.
            vertices.push_back({particle.position + facing * Vec3(uv.x - 0.5f, 0.5f - uv.y, 0) * size, uv, faded});
        }
    }
    frame.InWorld(sortingOrder)
        .AddQuads({.texture = material ? material->texture.get() : nullptr, .material = material.get()}, vertices);
}

}  // namespace Engine
