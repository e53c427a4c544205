/*
 * Lets one component claim the way out of a chapter, and loads the next scene behind a fade.
 * FadeAndLoad does not look at the claim, so callers take it first.
 */
#include "Scripts/Runs/ChapterExit.h"

#include "Engine/Core/World.h"
#include "Engine/Scenes/SceneList.h"
#include "Scripts/Utils/CustomTweens/Animations/UIFade.h"

using namespace Engine;

namespace {

struct Departure {
    Ref<Scene> from;
};

// The scene is kept rather than the component, so the claim outlives a leaver that is destroyed
// earlier.
Ref<Scene>& SceneBeingLeft() {
    return World::Current().Use<Departure>().from;
}

// The name is taken by value because the routine goes on after the caller's string may be gone.
Routine LoadAfter(std::string sceneName, float seconds) {
    co_await Seconds(seconds);
    Scenes().Load(sceneName);
}

}  // namespace

bool ChapterExit::Claim(const Component& leaver) {
    if (IsClaimed()) return false;
    SceneBeingLeft() = leaver.Object().GetScene();
    return true;
}

bool ChapterExit::IsClaimed() {
    return bool(SceneBeingLeft());
}

void ChapterExit::FadeAndLoad(const std::string& sceneName, const Ref<UIFade>& blackPanelFade, float seconds) {
    if (!blackPanelFade) {
        Scenes().Load(sceneName);
        return;
    }
    blackPanelFade->Object().SetActive(true);
    blackPanelFade->PlayFade(true, true, seconds);
    blackPanelFade->StartRoutine(LoadAfter(sceneName, seconds));
}
