#pragma once

#include <memory>
#include <vector>

#include "Engine/Engine.h"

namespace Engine {
class Image;
class Sprite;
}  // namespace Engine
class SceneOpener;
class UIFade;

// Shows one or two logos between fades from and to black, and then opens the next scene.
class SplashScreenManager : public Engine::Component {
public:
    static void Describe(Engine::Type<SplashScreenManager>& type);

    Ref<UIFade> blackPanel;
    // Its object also carries the logo's image.
    Ref<UIFade> logo;
    float fadeDuration = 0.5f;
    float logoDuration = 1.5f;
    // May be unset.
    Ref<SceneOpener> sceneOpener;
    // Only the first two are shown.
    std::vector<std::shared_ptr<Engine::Sprite>> sprites;

private:
    void OnStart() override;

    Routine PlaySplash();
    Routine Fade(Ref<UIFade> fade, bool doFadeIn);

    Ref<Engine::Image> logoImage;
};
