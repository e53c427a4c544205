#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "OrvikUtils/Scenes/SceneTransitioner.h"
#include "OrvikUtils/TweenGroups/TweenGroupsCoordinator.h"

namespace Orvik::TweenGroups {

// Plays the outgoing animations while the next scene loads, and switches to it when both are done. It serves once.
class SceneTransitionCoordinator : public Engine::Tracked {
public:
    using Callback = std::function<void()>;

    // With `disableAndEnableRoots` the next scene stays switched off until the end.
    SceneTransitionCoordinator(Ref<Scenes::SceneTransitioner> transitioner, bool disableAndEnableRoots,
                               bool completeTransition, std::shared_ptr<TweenGroupsCoordinator> coordinator);

    const Ref<Scenes::SceneTransitioner>& Transitioner() const { return transitioner; }
    void SetTransitioner(Ref<Scenes::SceneTransitioner> value) { transitioner = std::move(value); }
    const std::shared_ptr<TweenGroupsCoordinator>& Coordinator() const { return coordinator; }
    void SetCoordinator(std::shared_ptr<TweenGroupsCoordinator> value);
    bool DisableAndEnableRoots() const { return disableAndEnableRoots; }
    void SetDisableAndEnableRoots(bool value) { disableAndEnableRoots = value; }

    // The callback stays on `onFinish`.
    void PlayTransition(bool forward, Callback finishCallback = {});
    void PlayTransitionForward(Callback finishCallback = {}) { PlayTransition(true, std::move(finishCallback)); }
    void PlayTransitionBackwards(Callback finishCallback = {}) { PlayTransition(false, std::move(finishCallback)); }

    Event<> onFinish;

private:
    struct SavedRoot {
        Ref<SceneObject> root;
        bool wasActive;
    };

    void OnSceneLoaded();
    void OnTweensFinished() { CheckAllFininished(); }
    void CheckAllFininished();
    // Stops, and answers false, at a root that the scene did not arrive with.
    bool RestoreRoots();

    Ref<Scenes::SceneTransitioner> transitioner;
    std::shared_ptr<TweenGroupsCoordinator> coordinator;
    bool disableAndEnableRoots;
    bool completeTransition;
    std::vector<SavedRoot> savedActiveStatus;
};

using SceneTransitionCoordinatorEvent = Event<Ref<SceneTransitionCoordinator>>;

}  // namespace Orvik::TweenGroups
