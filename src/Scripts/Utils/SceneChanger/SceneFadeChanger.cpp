/*
 * Runs a scene change as two fades joined by one stored number. ChangeScene hands the name to the
 * overlay, whose routine darkens the image, stores the handshake and loads; the changer that
 * starts in the new scene reads the number and fades back to clear. The number has to be stored
 * before the load, because OnStart of the next scene looks at it.
 */
#include "Scripts/Utils/SceneChanger/SceneFadeChanger.h"

#include <cmath>

#include "Engine/Scenes/SceneList.h"
#include "Engine/Settings/Settings.h"
#include "Engine/Ui/Image.h"

using namespace Engine;

namespace {

constexpr float FadeSeconds = 0.3f;

constexpr std::string_view HandshakeKey = "HasToPlayFadeOut";
constexpr int ArrivesCovered = 1;
constexpr int NothingToUncover = -1;

void SaveHandshake(int value) {
    Settings().SetInt(HandshakeKey, value);
    Settings().Save();
}

}  // namespace

void SceneFadeChanger::Describe(Type<SceneFadeChanger>& type) {
    type.Field("isPlayFadeOutOnSceneChangeEnabled", &SceneFadeChanger::isPlayFadeOutOnSceneChangeEnabled)
        .Field("root", &SceneFadeChanger::root)
        .Field("fadeImage", &SceneFadeChanger::fadeImage)
        .Method("PlayFadeIn", &SceneFadeChanger::PlayFadeIn);
}

void SceneFadeChanger::ChangeScene(const std::string& name) {
    const auto overlay = SceneObject::Find("SceneChangerCanvas");
    const auto changer = overlay ? overlay->Get<SceneFadeChanger>() : nullptr;
    if (changer && changer->isPlayFadeOutOnSceneChangeEnabled) {
        changer->PlayFadeIn(name);
    } else {
        Scenes().Load(name);
    }
}

void SceneFadeChanger::PlayFadeIn(const std::string& scene) {
    sceneToLoad = scene;
    StartRoutine(FadeInAnim());
}

void SceneFadeChanger::OnStart() {
    Uncover();
}

void SceneFadeChanger::Uncover() {
    if (Settings().GetInt(HandshakeKey, NothingToUncover) > 0) StartRoutine(FadeOutAnim());
    // Reset whether or not a fade began, so that one covered arrival is uncovered once and a later
    // scene loaded without a cover does not start black.
    SaveHandshake(NothingToUncover);
}

Routine SceneFadeChanger::FadeInAnim() {
    co_await Fade(0, 1);
    co_await LoadNextScene();
}

Routine SceneFadeChanger::FadeOutAnim() {
    co_await Fade(1, 0);
}

Routine SceneFadeChanger::Fade(float fromAlpha, float toAlpha) {
    const auto show = [this](float alpha, bool blocksTaps) {
        if (!fadeImage) return;
        fadeImage->color = Black.WithAlpha(alpha);
        fadeImage->acceptsPointer = blocksTaps;
    };
    if (root) root->SetActive(true);
    for (float elapsed = 0; elapsed < FadeSeconds;) {
        show(std::lerp(fromAlpha, toAlpha, elapsed / FadeSeconds), true);
        // Added after drawing, so the first frame shows fromAlpha itself. With frames of 0.15
        // seconds a fade from 0 to 1 draws 0 and 0.5, and the line after the loop sets the exact
        // end.
        elapsed += Time::Delta();
        co_await NextFrame();
    }
    // A finished cover goes on blocking taps while the scene loads; a finished uncovering lets
    // them through.
    show(toAlpha, toAlpha > 0);
}

Routine SceneFadeChanger::LoadNextScene() {
    SaveHandshake(ArrivesCovered);
    const SceneLoad load = Scenes().Load(sceneToLoad);
    co_await load;
    // Nobody else is going to lift the cover.
    if (load.HasFailed()) Uncover();
}
