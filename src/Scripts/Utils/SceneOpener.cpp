#include "Scripts/Utils/SceneOpener.h"

#include "Engine/Scenes/SceneList.h"
#include "Engine/Settings/Settings.h"
#include "Scripts/Utils/SceneChanger/SceneFadeChanger.h"

using namespace Engine;

namespace {

constexpr std::string_view PrevSceneKey = "PrevScene";

std::string ActiveSceneName() {
    const Ref<Scene> active = Scenes().Active();
    return active ? active->Name() : "";
}

}  // namespace

void SceneOpener::Describe(Type<SceneOpener>& type) {
    type.Field("sceneToOpen", &SceneOpener::sceneToOpen)
        .Method("Open", &SceneOpener::Open)
        .Method("GoBack", &SceneOpener::GoBack);
}

void SceneOpener::OnStart() {
    Settings().SetString("CurrentScene", ActiveSceneName());
}

void SceneOpener::Open() {
    if (sceneToOpen.empty()) {
        GoBack();
        return;
    }
    SavePrevScene();
    LoadScene(sceneToOpen);
}

// Not the path of Open. Start and Splash have no scene to go back to, so that an empty name is one more scene that
// cannot be loaded, not a way back. And neither holds a fade overlay, whose load lifts its cover again
// when it fails, for the scene below to be played on, while here the failure must end the game.
void SceneOpener::OpenOrEnd() {
    SavePrevScene();
    Scenes().LoadOrStrand(sceneToOpen);
}

void SceneOpener::GoBack() {
    const std::string previous = Settings().GetString(PrevSceneKey);
    SavePrevScene();
    LoadScene(previous);
}

void SceneOpener::SavePrevScene() {
    const std::string name = ActiveSceneName();
    // A scene opened from the settings goes back past them.
    if (name == "Settings") return;
    Settings().SetString(PrevSceneKey, name);
    Settings().Save();
}

void SceneOpener::LoadScene(const std::string& name) {
    SceneFadeChanger::ChangeScene(name);
}
