#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Scenes/Scene.h"

namespace Engine {

class Lifecycle;

enum class LoadMode { Single, Additive };

// A load that has been asked for. A routine can co_await it.
class SceneLoad {
public:
    bool IsDone() const { return *state != State::Pending; }
    bool HasFailed() const { return *state == State::Failed; }
    Wait ToWait() const;

private:
    friend class SceneList;

    enum class State { Pending, Loaded, Failed };

    std::shared_ptr<State> state = std::make_shared<State>(State::Pending);
};

// The loaded scenes. Loads and unloads take effect at the end of the frame, in the order asked for; those asked for
// while that happens wait for the end of the next.
class SceneList {
public:
    static constexpr AssetFiles Files{"scenes", ".yaml"};

    explicit SceneList(Lifecycle& lifecycle) : lifecycle(lifecycle) {}

    bool Exists(const std::string& name) const;
    // A scene that cannot be loaded costs an error log and leaves the loaded ones as they are.
    SceneLoad Load(const std::string& name, LoadMode mode = LoadMode::Single);
    // For a scene that leads on and cannot be gone back to: one that cannot be loaded leaves the player nothing, and
    // so also strands the application.
    SceneLoad LoadOrStrand(const std::string& name);
    // Once the last scene loaded that way has failed, why the application ends with a failure, as when its first
    // scenes cannot be loaded; nothing until then.
    std::optional<std::string> Stranded() const;
    // Unloading a scene that is not loaded does nothing.
    void Unload(const Ref<Scene>& scene);
    void Unload(std::string_view name) { Unload(Find(name)); }

    // For start-up and tools, when no callback is running. They answer whether the scene was loaded.
    bool LoadNow(const std::string& name, LoadMode mode = LoadMode::Single);
    // Its objects are kept across loads; the scene itself is never listed.
    bool LoadKept(const std::string& name);

    std::vector<Ref<Scene>> Loaded() const;
    Ref<Scene> Find(std::string_view name) const;
    Ref<Scene> Active() const { return active; }
    void SetActive(const Ref<Scene>& scene);

    // The roots of the loaded scenes, then those kept across loads.
    std::vector<SceneObject*> AllRoots() const;
    Scene& Kept() { return kept; }
    // Where an object without a parent goes.
    Scene& Home() { return active ? *active : kept; }

    // After the scene's creation and enable steps, before its start steps.
    Event<Ref<Scene>, LoadMode> onLoaded;
    // With the scene's name, after it has left the list.
    Event<std::string> onUnloaded;
    // With the previous scene, if it still exists, and the new one.
    Event<Ref<Scene>, Ref<Scene>> onActiveChanged;

    void ApplyRequests();
    void DestroyEverything();

private:
    using Roots = std::vector<std::unique_ptr<SceneObject>>;

    // A scene asked for by LoadOrStrand, with its load.
    struct Onward {
        std::string name;
        SceneLoad load;
    };

    SceneLoad Request(const std::string& name, LoadMode mode);
    static bool Build(const std::string& name, Roots& roots);
    void Populate(Scene& scene, Roots roots);
    void Empty(const std::vector<Ref<Scene>>& leaving);
    void UnloadNow(const std::vector<Ref<Scene>>& leaving);

    Lifecycle& lifecycle;
    std::vector<std::unique_ptr<Scene>> scenes;
    Scene kept{"(kept)"};
    Ref<Scene> active;
    std::vector<std::function<void()>> requests;
    std::optional<Onward> onward;
};

// The current world's scenes.
SceneList& Scenes();

}  // namespace Engine
