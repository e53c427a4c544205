#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Ref.h"

namespace Engine {

class Component;
class SceneObject;
class World;

// Decides when the steps of components run: injection, creation, enable, start, per frame, disable and destroy.
class Lifecycle {
public:
    explicit Lifecycle(World& world);
    Lifecycle(const Lifecycle&) = delete;
    Lifecycle& operator=(const Lifecycle&) = delete;
    ~Lifecycle();

    // Brings to life what has just joined a scene.
    void Introduce(const std::vector<SceneObject*>& roots);
    void Introduce(Component& component);

    // Follows a change of an object's switch or parent.
    void Refresh(SceneObject& object);
    // Runs the steps that a component owes to its own and its object's switches. Steps may flip those switches
    // again, which is why this looks at the state and is never told what changed.
    void Settle(Component& component);

    void RunStartSteps();
    void RunFrameSteps();

    void DestroyLater(SceneObject& object);
    void Destroy(const std::vector<SceneObject*>& roots);
    // Destroys what was marked and releases the memory. No callback may be running.
    void Sweep();

private:
    using Components = std::vector<Ref<Component>>;

    static void SortByRank(Components& components);
    static void Propagate(SceneObject& object, Components& changed);
    void Inject(const Components& components);
    void SettleAll(Components components);

    World& world;
    Components awaitingStart;
    Components stepped;
    std::vector<Ref<SceneObject>> doomed;
    std::vector<std::unique_ptr<SceneObject>> remains;
};

}  // namespace Engine
