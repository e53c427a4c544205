#pragma once

#include <string>

#include "Engine/Engine.h"
#include "Engine/Scenes/SceneList.h"

namespace Orvik::Scenes {

// Loads one named scene and, after an additive load, switches to it at once or on request.
class SceneTransitioner : public Engine::Component {
public:
    static void Describe(Engine::Type<SceneTransitioner>& type);

    // The scene that was active when the transition began.
    const Ref<Engine::Scene>& PrevActiveScene() const { return prevActiveScene; }
    void SetPrevActiveScene(const Ref<Engine::Scene>& value) { prevActiveScene = value; }
    // Set when an additive load has arrived.
    const Ref<Engine::Scene>& NextScene() const { return nextScene; }
    void SetNextScene(const Ref<Engine::Scene>& value) { nextScene = value; }
    bool IsTransitioning() const { return isTransitioning; }
    void SetIsTransitioning(bool value) { isTransitioning = value; }
    bool SceneLoaded() const { return static_cast<bool>(nextScene); }
    bool IsCurrentScene() const;

    // Ignored until UnloadNextScene has ended the transition before. Every load arrives at the end of the frame, so
    // `async` makes no difference.
    void TransitionToNextScene(bool async, bool additive);
    void TransitionToNextAsync() { TransitionToNextScene(true, !autoCompleteTransition); }
    // Makes the next scene the active one and unloads the previous.
    void CompleteTransition();
    void UnloadNextScene();
    // Keeps the component's own scene.
    void ActivateSceneAndUnloadOthers();

    std::string nextSceneName;
    bool onStart = false;
    bool autoCompleteTransition = true;
    Event<> AdditiveSceneLoaded;
    // When a scene other than the next becomes the active one.
    Event<> ParentSceneActivated;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnSceneLoaded(const Ref<Engine::Scene>& scene, Engine::LoadMode mode);
    void OnSceneActivated(const Ref<Engine::Scene>& previous, const Ref<Engine::Scene>& active);

    Ref<Engine::Scene> prevActiveScene;
    Ref<Engine::Scene> nextScene;
    bool isTransitioning = false;
};

}  // namespace Orvik::Scenes
