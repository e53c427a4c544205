/*
 * Brings components to the state their switches call for, using flags that record which steps have
 * run. Propagate updates activeInScene down a tree and gathers the components affected; SettleAll
 * then runs the creation, enable and disable steps they are owed, by rank. A newly enabled
 * component waits in awaitingStart until RunStartSteps moves it to stepped, the list that
 * RunFrameSteps walks. Any step may destroy objects, so these lists hold Refs, which read as null
 * once their target has expired.
 */
#include "Engine/Core/Lifecycle.h"

#include <algorithm>
#include <utility>

#include "Engine/Core/Errors.h"
#include "Engine/Core/Installer.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/World.h"
#include "Engine/Data/ComponentTypes.h"
#include "Engine/Routines/Scheduler.h"

namespace Engine {
namespace {

std::vector<Ref<Component>> ComponentsUnder(const std::vector<SceneObject*>& roots) {
    std::vector<Ref<Component>> components;
    for (const SceneObject* root : roots) {
        const auto found = root->GetAllInChildren<Component>(Inactive::Include);
        components.insert(components.end(), found.begin(), found.end());
    }
    return components;
}

}  // namespace

Lifecycle::Lifecycle(World& world) : world(world) {}

Lifecycle::~Lifecycle() = default;

void Lifecycle::Introduce(const std::vector<SceneObject*>& roots) {
    // The objects count as active already while they are injected.
    Components activated;
    for (SceneObject* root : roots) Propagate(*root, activated);
    // Inactive objects are injected too, because activating them later goes through Refresh, which
    // injects nothing.
    Inject(ComponentsUnder(roots));
    SettleAll(std::move(activated));
}

void Lifecycle::Introduce(Component& component) {
    Inject({&component});
    Settle(component);
}

void Lifecycle::Inject(const Components& components) {
    for (const auto& component : components) {
        // The rank must be known before SettleAll sorts by it. Injection waits for a second pass,
        // so that an installer late in the list can serve a component early in it.
        component->stepRank = world.Types().StepRank(component->GetType());
        if (const auto installer = component.As<Installer>()) Guarded(component, [&] { installer->InstallBindings(); });
    }
    for (const auto& component : components) {
        if (!component) continue;
        bool isInjected = false;
        Guarded(component, [&] {
            for (const auto& inject : component->GetType().injections) inject(*component, world.Container());
            isInjected = true;
        });
        // Without its services it would follow null pointers, so it runs no step and nobody can reach it.
        if (!isInjected && component) component->Expire();
    }
}

void Lifecycle::Refresh(SceneObject& object) {
    Components changed;
    Propagate(object, changed);
    if (!object.activeInScene) world.GetScheduler().StopInactive();
    SettleAll(std::move(changed));
}

void Lifecycle::Propagate(SceneObject& object, Components& changed) {
    const bool active =
        object.scene && object.activeSelf && !object.dying && (!object.parent || object.parent->activeInScene);
    // Children depend on this object only through activeInScene, so if that is unchanged the walk
    // can stop. Flipping a switch beneath an inactive parent thus gathers nothing.
    if (active == object.activeInScene) return;
    object.activeInScene = active;
    for (const auto& component : object.components) changed.emplace_back(component.get());
    for (const auto& child : object.children) Propagate(*child, changed);
}

void Lifecycle::SortByRank(Components& components) {
    // Nulls go first, as the sort follows each reference. Equal ranks keep the order in which they
    // were gathered.
    std::erase(components, nullptr);
    std::ranges::stable_sort(components, {}, [](const auto& component) { return component->stepRank; });
}

void Lifecycle::SettleAll(Components components) {
    SortByRank(components);
    for (const auto& component : components) {
        if (component) Settle(*component);
    }
}

void Lifecycle::Settle(Component& component) {
    const Ref<const Tracked> culprit = &component;
    if (!culprit) return;
    // The flag is set before the step runs, so a nested Settle from inside OnCreate does not
    // create the component twice.
    if (component.object->activeInScene && !std::exchange(component.created, true)) {
        Guarded(culprit, [&] { component.OnCreate(); });
    }
    const bool shouldRun = component.object->activeInScene && component.enabled;
    // The new state is recorded before the callback. If OnEnable calls SetEnabled(false), the
    // nested Settle finds running true and runs OnDisable at once.
    if (std::exchange(component.running, shouldRun) == shouldRun) return;
    if (shouldRun && !component.started) awaitingStart.emplace_back(&component);
    Guarded(culprit, [&] { shouldRun ? component.OnEnable() : component.OnDisable(); });
}

void Lifecycle::RunStartSteps() {
    // A start step may enable further components; they gather in a fresh list and start in this
    // same call.
    while (!awaitingStart.empty()) {
        Components due = std::exchange(awaitingStart, {});
        SortByRank(due);
        for (const auto& component : due) {
            // One that is not running keeps started false, so Settle queues it again when it is
            // next enabled.
            if (!component || !component->running || std::exchange(component->started, true)) continue;
            stepped.push_back(component);
            Guarded(component, [&] { component->OnStart(); });
        }
    }
}

void Lifecycle::RunFrameSteps() {
    for (const auto& component : stepped) {
        if (component && component->running) Guarded(component, [&] { component->OnFrame(); });
    }
    // A disabled component stays listed: having started, it would not be queued again.
    std::erase_if(stepped, [](const auto& component) { return !component || !component->hasFrameStep; });
}

void Lifecycle::DestroyLater(SceneObject& object) {
    doomed.emplace_back(&object);
}

void Lifecycle::Destroy(const std::vector<SceneObject*>& roots) {
    std::vector<Ref<SceneObject>> leaving;
    Components deactivated;
    for (SceneObject* root : roots) {
        if (root->dying) continue;
        // Marked before Propagate, which then finds the tree inactive, and nothing can reactivate
        // it during the disable steps.
        for (SceneObject* object : root->Subtree(Inactive::Include)) object->dying = true;
        Propagate(*root, deactivated);
        leaving.emplace_back(root);
    }
    world.GetScheduler().StopInactive();
    SettleAll(std::move(deactivated));

    for (const auto& component : ComponentsUnder(roots)) {
        if (component && std::exchange(component->created, false)) {
            Guarded(component, [&] { component->OnDestroy(); });
        }
    }
    for (const auto& root : leaving) {
        if (!root) continue;
        // Kept in remains because a callback of this object may still be on the stack. Expiring it
        // below turns Refs to null while the memory stays until Sweep.
        SceneObject& detached = *remains.emplace_back(root->Detach());
        detached.SetScene(nullptr);
        for (SceneObject* object : detached.Subtree(Inactive::Include)) {
            object->Expire();
            for (const auto& component : object->components) component->Expire();
        }
    }
}

void Lifecycle::Sweep() {
    while (!doomed.empty()) {
        // Swapping the list out lets destroy steps mark more objects without disturbing this loop;
        // the outer one picks them up.
        for (const auto& object : std::exchange(doomed, {})) {
            if (object) Destroy({object.Get()});
        }
    }
    remains.clear();
}

}  // namespace Engine
