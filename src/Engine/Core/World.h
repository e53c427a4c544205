#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "Engine/Core/Services.h"
#include "Engine/Data/ContentFiles.h"
#include "Engine/Math/Vectors.h"

namespace Engine {

class AssetLibrary;
class ComponentTypes;
class Lifecycle;
class SceneList;
class Scheduler;

// The points of a frame at which systems run, in order. See World::RunFrame for what lies between them.
enum class Phase { Input, Pointer, Tweens, Media, Layout, Draw };

// A part of the engine that has state of its own and works once a frame.
class System {
public:
    System() = default;
    System(const System&) = delete;
    System& operator=(const System&) = delete;
    virtual ~System() = default;

    // Called for every phase; Phase::Draw only in frames that are drawn.
    virtual void Run(Phase phase) = 0;
};

struct FrameClock {
    double now = 0;
    float delta = 0;
    float smoothedDelta = 0;
    float scale = 1;
    std::int64_t frame = 0;
};

// Owns all state of a running game. The newest World is the current one, which the static wrappers reach.
class World {
public:
    // A stall longer than this slows the game down instead of skipping an animation.
    static constexpr float MaxFrameSeconds = 0.1f;

    // `types` must outlive the world. `ports` holds the implementations of the interfaces in Engine/Ports.
    World(const ComponentTypes& types, ContentFiles files, Services ports, std::uint32_t seed);
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    static World& Current();

    void RunFrame(float seconds, bool draw = false);

    // The world's one instance of T, made on first use. A System runs every frame from then on.
    template <class T>
    T& Use() {
        if (T* existing = singles.Find<T>()) return *existing;
        auto made = std::make_shared<T>();
        if constexpr (std::derived_from<T, System>) systems.push_back(made.get());
        singles.Bind<T>(made);
        return *made;
    }

    Services& Ports() { return ports; }
    // What installers bind and components are injected with.
    Services& Container() { return container; }
    const ComponentTypes& Types() const { return types; }
    ContentFiles& Files() { return files; }
    AssetLibrary& GetAssets() { return *assets; }
    SceneList& GetScenes() { return *scenes; }
    Scheduler& GetScheduler() { return *scheduler; }
    Lifecycle& GetLifecycle() { return *lifecycle; }

    FrameClock clock;
    std::mt19937 random;
    // In pixels.
    Vec2 screenSize{1080, 1920};

private:
    // Declared first, so that the world is current for as long as any of its parts exists.
    class Currency {
    public:
        explicit Currency(World* world);
        Currency(const Currency&) = delete;
        Currency& operator=(const Currency&) = delete;
        ~Currency();

    private:
        World* previous;
    };

    void RunSystems(Phase phase);

    Currency currency{this};
    const ComponentTypes& types;
    ContentFiles files;
    Services ports;
    Services singles;
    std::vector<System*> systems;
    Services container;
    std::unique_ptr<AssetLibrary> assets;
    std::unique_ptr<Scheduler> scheduler;
    std::unique_ptr<Lifecycle> lifecycle;
    std::unique_ptr<SceneList> scenes;
};

// The current world's implementation of a port.
template <class T>
T& Port() {
    return World::Current().Ports().Get<T>();
}

}  // namespace Engine
