#pragma once

#include "Engine/Engine.h"
#include "Engine/Tweens/Ease.h"
#include "Engine/Ui/Graphic.h"

// Fades a veil up while it is enabled and away when it is disabled.
class ImageFader : public Engine::Component {
public:
    static void Describe(Engine::Type<ImageFader>& type);

    // Serves the first fade only: the start step replaces it with the object's own image.
    Ref<Engine::Graphic> objWithColor;
    float duration = 0.5f;
    float alphaToReach = 0.35f;

private:
    void OnEnable() override { FadeTo(alphaToReach, Engine::Ease::OutSine); }
    void OnStart() override;
    void OnDisable() override { FadeTo(0, Engine::Ease::InSine); }
    void FadeTo(float alpha, Engine::Ease ease);
};
