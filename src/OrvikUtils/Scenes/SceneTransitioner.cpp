/*
 * Moves from the active scene to the one called `nextSceneName`. `TransitionToNextScene` notes the
 * active scene and asks for the load, `OnSceneLoaded` keeps an additive arrival as the next scene,
 * and `CompleteTransition` activates that one and unloads the noted one. Completing does not clear
 * `isTransitioning`; `UnloadNextScene` does.
 */
#include "OrvikUtils/Scenes/SceneTransitioner.h"

using namespace Engine;

namespace Orvik::Scenes {

void SceneTransitioner::Describe(Type<SceneTransitioner>& type) {
    using Self = SceneTransitioner;
    type.Field("nextSceneName", &Self::nextSceneName)
        .Field("onStart", &Self::onStart)
        .Field("autoCompleteTransition", &Self::autoCompleteTransition)
        .Field("AdditiveSceneLoaded", &Self::AdditiveSceneLoaded)
        .Field("ParentSceneActivated", &Self::ParentSceneActivated)
        .Method("TransitionToNextScene", &Self::TransitionToNextScene)
        .Method("TransitionToNextAsync", &Self::TransitionToNextAsync)
        .Method("CompleteTransition", &Self::CompleteTransition)
        .Method("UnloadNextScene", &Self::UnloadNextScene)
        .Method("ActivateSceneAndUnloadOthers", &Self::ActivateSceneAndUnloadOthers);
}

bool SceneTransitioner::IsCurrentScene() const {
    return Engine::Scenes().Active().Get() == Object().GetScene();
}

void SceneTransitioner::TransitionToNextScene(bool /*async*/, bool additive) {
    if (isTransitioning) return;
    // Noted before the load is requested, because `OnSceneLoaded` ignores an additive arrival
    // while this is empty.
    prevActiveScene = Engine::Scenes().Active();
    Engine::Scenes().Load(nextSceneName, additive ? LoadMode::Additive : LoadMode::Single);
    // Set last, so that a `Load` that throws leaves the way open for another try.
    isTransitioning = true;
}

void SceneTransitioner::CompleteTransition() {
    // The last test makes a second call harmless once the next scene is active.
    if (!nextScene || !prevActiveScene || nextScene == Engine::Scenes().Active()) return;
    Engine::Scenes().SetActive(nextScene);
    Engine::Scenes().Unload(prevActiveScene);
}

void SceneTransitioner::UnloadNextScene() {
    if (!SceneLoaded()) return;
    // `nextScene` is emptied before `Unload` runs, so whatever reacts to the unload already finds
    // `SceneLoaded` false.
    Engine::Scenes().Unload(std::exchange(nextScene, nullptr));
    isTransitioning = false;
}

void SceneTransitioner::ActivateSceneAndUnloadOthers() {
    const Ref<Scene> own = Object().GetScene();
    for (const auto& scene : Engine::Scenes().Loaded()) {
        if (scene != own) Engine::Scenes().Unload(scene);
    }
    Engine::Scenes().SetActive(own);
}

void SceneTransitioner::OnCreate() {
    Engine::Scenes().onLoaded.AddListener(this, &SceneTransitioner::OnSceneLoaded);
    Engine::Scenes().onActiveChanged.AddListener(this, &SceneTransitioner::OnSceneActivated);
}

void SceneTransitioner::OnStart() {
    if (onStart) TransitionToNextScene(false, false);
}

void SceneTransitioner::OnSceneLoaded(const Ref<Scene>& scene, LoadMode mode) {
    if (scene->Name() != nextSceneName) return;
    if (Engine::Scenes().Loaded().size() == 1) ParentSceneActivated.Raise();
    // After a single load `nextScene` stays empty, so `CompleteTransition` has nothing to do.
    // While one next scene is held, a further arrival of the same name is ignored.
    if (mode != LoadMode::Additive || SceneLoaded() || !prevActiveScene) return;
    nextScene = scene;
    AdditiveSceneLoaded.Raise();
    if (autoCompleteTransition) CompleteTransition();
}

void SceneTransitioner::OnSceneActivated(const Ref<Scene>& /*previous*/, const Ref<Scene>& active) {
    // The switch made by `CompleteTransition` raises nothing here, since the active scene is then
    // the next one.
    if (active != nextScene) ParentSceneActivated.Raise();
}

}  // namespace Orvik::Scenes
