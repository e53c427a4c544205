#pragma once

#include "Engine/Engine.h"
#include "Engine/Ui/Label.h"

// Hides its object's text each time it is shown, and fades it in or out after a delay.
class TextFadeInAnim : public Engine::Component {
public:
    static void Describe(Engine::Type<TextFadeInAnim>& type);

    void Animate() { StartRoutine(FadeTo(1)); }
    void AnimateReverse() { StartRoutine(FadeTo(0)); }

    float delayInSeconds = 0;
    bool startOnAwake = false;
    float animTime = 1.5f;

private:
    void OnCreate() override { text = Object().Get<Engine::LegacyText>(); }
    void OnEnable() override;
    Routine FadeTo(float alpha);

    Ref<Engine::LegacyText> text;
};
