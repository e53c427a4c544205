#pragma once

#include <string>

#include "Engine/Engine.h"

namespace Engine {
class Image;
}

// Covers the screen with black before a load, and uncovers it in the next scene. The two halves run in different
// scenes and meet through a setting.
class SceneFadeChanger : public Engine::Component {
public:
    static void Describe(Engine::Type<SceneFadeChanger>& type);

    // Replaces the loaded scenes: behind the cover of the object "SceneChangerCanvas" when there is one whose fade is
    // enabled, otherwise at once.
    static void ChangeScene(const std::string& name);

    void PlayFadeIn(const std::string& scene);

    bool isPlayFadeOutOnSceneChangeEnabled = true;
    Ref<SceneObject> root;
    Ref<Engine::Image> fadeImage;

protected:
    void OnStart() override;

private:
    Routine FadeInAnim();
    Routine FadeOutAnim();
    Routine Fade(float fromAlpha, float toAlpha);
    Routine LoadNextScene();
    void Uncover();

    std::string sceneToLoad;
};
