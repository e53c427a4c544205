#pragma once

#include "OrvikUtils/Scenes/ISubController.h"
#include "OrvikUtils/Scenes/SceneTransitioner.h"
#include "OrvikUtils/TweenGroups/TweenGroupsCoordinator.h"

namespace Orvik::Scenes {

// What it takes to leave a scene that was opened over another.
struct SubScene {
    Ref<ISubController> controller;
    Ref<SceneTransitioner> transitioner;
    TweenGroups::TweenGroupsCoordinator::Args tweenCoordinatorArgs;
};

using SubSceneEvent = Event<SubScene>;

}  // namespace Orvik::Scenes
