/*
 * Loads and unloads scenes through a queue of requests. Load and Unload only add to it;
 * ApplyRequests runs it, and the outcome of a load reaches the caller through the state that the
 * SceneLoad copies share. LoadNow builds the objects first, then unloads if asked to, lists the
 * new scene, introduces its objects and raises the events. The kept scene stands apart: it is
 * never in the list, never active and never unloaded by a request.
 */
#include "Engine/Scenes/SceneList.h"

#include <algorithm>
#include <utility>

#include "Engine/Core/Lifecycle.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"
#include "Engine/Scenes/TreeBuilder.h"

namespace Engine {

Wait SceneLoad::ToWait() const {
    // Holds a copy, which shares the state, so the wait does not depend on this object.
    return Wait([load = *this] { return load.IsDone(); });
}

bool SceneList::Exists(const std::string& name) const {
    return Assets().Files().Exists(Files.PathOf(name));
}

SceneLoad SceneList::Load(const std::string& name, LoadMode mode) {
    return Request(name, mode);
}

SceneLoad SceneList::LoadOrStrand(const std::string& name) {
    // Replaces the previous one, so Stranded answers for the latest such load only.
    onward = Onward{name, Request(name, LoadMode::Single)};
    return onward->load;
}

std::optional<std::string> SceneList::Stranded() const {
    if (!onward || !onward->load.HasFailed()) return {};
    return fmt::format("the game cannot go on without the scene \"{}\", and ends", onward->name);
}

SceneLoad SceneList::Request(const std::string& name, LoadMode mode) {
    SceneLoad load;
    requests.emplace_back([this, name, mode, load] {
        *load.state = LoadNow(name, mode) ? SceneLoad::State::Loaded : SceneLoad::State::Failed;
    });
    return load;
}

void SceneList::Unload(const Ref<Scene>& scene) {
    requests.emplace_back([this, scene] {
        // The scene may have gone since the request: of two requests to unload it, the second
        // finds null.
        if (!scene || scene == &kept) return;
        UnloadNow({scene});
        // The active scene reads as null if it was the one unloaded, and the first still listed
        // takes over.
        if (!active && !scenes.empty()) SetActive(scenes.front().get());
    });
}

void SceneList::ApplyRequests() {
    // Swapped out first, so requests made while these run go into a fresh list and wait for the
    // next call.
    for (const auto& request : std::exchange(requests, {})) request();
}

bool SceneList::Build(const std::string& name, Roots& roots) {
    try {
        roots = TreeBuilder::BuildScene(Assets().Parsed(Files.PathOf(name)));
        return true;
    } catch (const ContentError& error) {
        Log::Error("cannot load the scene \"{}\": {}", name, error.what());
        return false;
    }
}

bool SceneList::LoadNow(const std::string& name, LoadMode mode) {
    Roots roots;
    // Built before anything is unloaded, so a scene that fails leaves the loaded ones untouched.
    if (!Build(name, roots)) return false;
    if (mode == LoadMode::Single) UnloadNow(Loaded());

    const Ref<Scene> scene = scenes.emplace_back(std::make_unique<Scene>(name)).get();
    const bool becomesActive = !active;
    // Set before the objects are introduced, so that Home already names this scene while their
    // steps run.
    if (becomesActive) active = scene;
    Populate(*scene, std::move(roots));
    if (becomesActive) onActiveChanged.Raise(nullptr, scene);
    onLoaded.Raise(scene, mode);
    return true;
}

bool SceneList::LoadKept(const std::string& name) {
    Roots roots;
    if (!Build(name, roots)) return false;
    Populate(kept, std::move(roots));
    return true;
}

void SceneList::Populate(Scene& scene, Roots roots) {
    std::vector<SceneObject*> adopted;
    for (auto& root : roots) adopted.push_back(&scene.Adopt(std::move(root)));
    lifecycle.Introduce(adopted);
}

void SceneList::Empty(const std::vector<Ref<Scene>>& leaving) {
    // A destroy step may leave new objects behind.
    for (;;) {
        std::vector<SceneObject*> roots;
        for (const auto& scene : leaving) scene->AppendRoots(roots);
        if (roots.empty()) return;
        lifecycle.Destroy(roots);
    }
}

// All are gone before the first is announced, so that nothing in one reacts to the end of another.
void SceneList::UnloadNow(const std::vector<Ref<Scene>>& leaving) {
    Empty(leaving);
    std::vector<std::string> names;
    for (const auto& scene : leaving) {
        // Copied, because erasing destroys the scene and the event still needs its name.
        names.push_back(scene->Name());
        scenes.erase(std::ranges::find(scenes, scene.Get(), &std::unique_ptr<Scene>::get));
    }
    for (const auto& name : names) onUnloaded.Raise(name);
}

void SceneList::DestroyEverything() {
    Empty(Loaded());
    Empty({&kept});
    lifecycle.Sweep();
}

std::vector<Ref<Scene>> SceneList::Loaded() const {
    std::vector<Ref<Scene>> loaded;
    for (const auto& scene : scenes) loaded.emplace_back(scene.get());
    return loaded;
}

Ref<Scene> SceneList::Find(std::string_view name) const {
    const auto found = std::ranges::find(scenes, name, &Scene::name);
    return found == scenes.end() ? nullptr : found->get();
}

void SceneList::SetActive(const Ref<Scene>& scene) {
    // Naming the active scene again raises no event.
    if (!scene || scene == active || scene == &kept) return;
    const Ref<Scene> previous = std::exchange(active, scene);
    onActiveChanged.Raise(previous, scene);
}

std::vector<SceneObject*> SceneList::AllRoots() const {
    std::vector<SceneObject*> roots;
    for (const auto& scene : scenes) scene->AppendRoots(roots);
    kept.AppendRoots(roots);
    return roots;
}

SceneList& Scenes() {
    return World::Current().GetScenes();
}

}  // namespace Engine
