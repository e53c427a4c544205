/*
 * Plays the splash as a single routine that waits out each step in turn: black, first logo, an
 * optional second logo, black again, next scene. The fades run on their own, so the routine keeps
 * time with them by waiting for the same duration.
 */
#include "Scripts/Shell/SplashScreenManager.h"

#include "Engine/Rendering/Sprite.h"
#include "Engine/Ui/Image.h"
#include "Scripts/Utils/CustomTweens/Animations/UIFade.h"
#include "Scripts/Utils/SceneOpener.h"

using namespace Engine;

namespace {

constexpr float BlackSeconds = 1.5f;

}  // namespace

void SplashScreenManager::Describe(Type<SplashScreenManager>& type) {
    type.Field("blackPanel", &SplashScreenManager::blackPanel)
        .Field("logo", &SplashScreenManager::logo)
        .Field("fadeDuration", &SplashScreenManager::fadeDuration)
        .Field("logoDuration", &SplashScreenManager::logoDuration)
        .Field("sceneOpener", &SplashScreenManager::sceneOpener)
        .Field("sprites", &SplashScreenManager::sprites);
}

void SplashScreenManager::OnStart() {
    logoImage = logo->Object().Get<Image>();
    // Both start fully visible, so fading the panel out is what reveals the logo.
    blackPanel->SetFadeValue(1);
    logo->SetFadeValue(1);
    StartRoutine(PlaySplash());
}

Routine SplashScreenManager::PlaySplash() {
    co_await Seconds(BlackSeconds);
    co_await Fade(blackPanel, false);

    // With no sprites the image stays as it is and the hold is skipped, but the fades still run.
    if (!sprites.empty()) {
        logoImage->sprite = sprites[0];
        co_await Seconds(logoDuration);
    }
    co_await Fade(logo, false);

    if (sprites.size() > 1) {
        logoImage->sprite = sprites[1];
        logo->PlayFade(true, true, fadeDuration);
        // The fade-in is not awaited separately, so its time is added to the hold: 0.5 + 1.5 = 2
        // seconds with the default values.
        co_await Seconds(fadeDuration + logoDuration);
        co_await Fade(logo, false);
    }

    co_await Fade(blackPanel, true);
    if (sceneOpener) sceneOpener->OpenOrEnd();
}

Routine SplashScreenManager::Fade(Ref<UIFade> fade, bool doFadeIn) {
    fade->PlayFade(doFadeIn, false, fadeDuration);
    co_await Seconds(fadeDuration);
}
