#pragma once

#include "Engine/Engine.h"
#include "Engine/Ui/CanvasGroup.h"

// Fades a whole panel in or out through its canvas group, which it adds when the object has none.
class UIFade : public Engine::Component {
public:
    static constexpr float fadeDefaultDuration = 0.5f;

    static void Describe(Engine::Type<UIFade>& type);

    // A forced fade-in starts from nothing; any other fade from where the alpha is. An earlier fade goes on: the
    // later one shows while both run, and the one that ends last decides the final alpha.
    void PlayFade(bool doFadeIn, bool forceEffect, float duration);
    // A running fade goes on.
    void SetFadeValue(float alpha);
    float GetFadeValue();

    bool playFadeInOnAwake = false;
    bool playFadeOutOnAwake = false;

private:
    void OnCreate() override;
    Engine::CanvasGroup& Group();

    Ref<Engine::CanvasGroup> canvasGroup;
};
