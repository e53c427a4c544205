#include "Engine/Core/World.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Engine/Core/Errors.h"
#include "Engine/Core/Lifecycle.h"
#include "Engine/Data/Assets.h"
#include "Engine/Routines/Scheduler.h"
#include "Engine/Scenes/SceneList.h"

namespace Engine {
namespace {

// The newest frame's share in the smoothed frame time.
constexpr float SmoothingWeight = 0.2f;

World* current = nullptr;

}  // namespace

World::Currency::Currency(World* world) : previous(std::exchange(current, world)) {}

World::Currency::~Currency() {
    current = previous;
}

World::World(const ComponentTypes& types, ContentFiles files, Services ports, std::uint32_t seed)
    : random(seed),
      types(types),
      files(std::move(files)),
      ports(std::move(ports)),
      assets(std::make_unique<AssetLibrary>(this->files)),
      scheduler(std::make_unique<Scheduler>(clock)),
      lifecycle(std::make_unique<Lifecycle>(*this)),
      scenes(std::make_unique<SceneList>(*lifecycle)) {}

World::~World() {
    scenes->DestroyEverything();
}

World& World::Current() {
    if (!current) throw InvalidOperationError("there is no world");
    return *current;
}

void World::RunFrame(float seconds, bool draw) {
    clock.delta = std::clamp(seconds, 0.f, MaxFrameSeconds) * clock.scale;
    clock.smoothedDelta = clock.frame == 0 ? clock.delta : std::lerp(clock.smoothedDelta, clock.delta, SmoothingWeight);
    clock.now += clock.delta;
    ++clock.frame;

    RunSystems(Phase::Input);
    RunSystems(Phase::Pointer);
    lifecycle->RunStartSteps();
    lifecycle->RunFrameSteps();
    scheduler->RunDelayedCalls();
    scheduler->RunRoutines();
    RunSystems(Phase::Tweens);
    RunSystems(Phase::Media);
    // Nothing is seen before it has started.
    lifecycle->RunStartSteps();
    RunSystems(Phase::Layout);
    if (draw) RunSystems(Phase::Draw);
    scheduler->RunEndOfFrameRoutines();
    lifecycle->Sweep();
    scenes->ApplyRequests();
    lifecycle->Sweep();
}

void World::RunSystems(Phase phase) {
    // By index: a system may bring another into being.
    for (std::size_t index = 0; index < systems.size(); ++index) {
        Guarded({}, [&] { systems[index]->Run(phase); });
    }
}

}  // namespace Engine
