/*
 * Runs the tweens and an additive scene load side by side and ends the transition once both are
 * done. Each of the two reports its end to `CheckAllFininished`, and the later one gets through:
 * it brings the roots back, completes the transition if asked to, and raises `onFinish`.
 */
#include "OrvikUtils/TweenGroups/SceneTransitionCoordinator.h"

#include <algorithm>
#include <stdexcept>

namespace Orvik::TweenGroups {

SceneTransitionCoordinator::SceneTransitionCoordinator(Ref<Scenes::SceneTransitioner> transitioner,
                                                       bool disableAndEnableRoots, bool completeTransition,
                                                       std::shared_ptr<TweenGroupsCoordinator> coordinator)
    : transitioner(std::move(transitioner)),
      disableAndEnableRoots(disableAndEnableRoots),
      completeTransition(completeTransition) {
    // Comes first, so that a null coordinator throws before the transitioner is changed or
    // listened to.
    SetCoordinator(std::move(coordinator));
    // With this off, `TransitionToNextAsync` loads additively, which `AdditiveSceneLoaded` depends
    // on, and the transitioner does not switch scenes before the tweens have ended.
    Transitioner()->autoCompleteTransition = false;
    Transitioner()->AdditiveSceneLoaded.AddListener(this, &SceneTransitionCoordinator::OnSceneLoaded);
    Coordinator()->onAllFinish.AddListener(this, &SceneTransitionCoordinator::OnTweensFinished);
}

void SceneTransitionCoordinator::SetCoordinator(std::shared_ptr<TweenGroupsCoordinator> value) {
    if (!value) throw std::invalid_argument("a scene transition needs a coordinator");
    coordinator = std::move(value);
}

void SceneTransitionCoordinator::PlayTransition(bool forward, Callback finishCallback) {
    if (finishCallback) onFinish.AddListener(this, std::move(finishCallback));
    // A copy, because a listener to the end may release this object.
    const auto loader = transitioner;
    coordinator->PlayGroups(forward);
    loader->TransitionToNextAsync();
}

void SceneTransitionCoordinator::OnSceneLoaded() {
    // One arrival is enough; a second would save the roots again.
    transitioner->AdditiveSceneLoaded.RemoveListener(this, &SceneTransitionCoordinator::OnSceneLoaded);
    if (disableAndEnableRoots) {
        for (const auto& root : transitioner->NextScene()->Roots()) {
            // The status is saved before the root is switched off, so a root that arrived inactive
            // is still inactive after `RestoreRoots`.
            savedActiveStatus.push_back({root, root->IsActiveSelf()});
            root->SetActive(false);
        }
    }
    CheckAllFininished();
}

void SceneTransitionCoordinator::CheckAllFininished() {
    // Tweens that end before the scene has arrived stop here, and `OnSceneLoaded` checks again.
    if (!transitioner->SceneLoaded() || !coordinator->AllFinished()) return;
    if (disableAndEnableRoots && !RestoreRoots()) return;
    if (completeTransition) transitioner->CompleteTransition();
    onFinish.Raise();
}

bool SceneTransitionCoordinator::RestoreRoots() {
    for (const auto& root : transitioner->NextScene()->Roots()) {
        const auto saved = std::ranges::find(savedActiveStatus, root, &SavedRoot::root);
        // The false keeps `CheckAllFininished` from completing and from raising `onFinish`; roots
        // earlier in the list have been restored by then.
        if (saved == savedActiveStatus.end()) return false;
        if (saved->wasActive) root->SetActive(true);
    }
    return true;
}

}  // namespace Orvik::TweenGroups
