#pragma once

#include "Engine/Engine.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Label.h"

// Each time a button is shown, lets it rise while its image and the label on its first child fade in.
class ButtonFadeInAnim : public Engine::Component {
public:
    static void Describe(Engine::Type<ButtonFadeInAnim>& type);

    float delayInSeconds = 0;
    float animTime = 1.5f;
    float deltaY = 50;

private:
    void OnCreate() override;
    void OnEnable() override { StartRoutine(Appear()); }
    Routine Appear();

    Ref<Engine::LegacyText> text;
    Ref<Engine::Image> img;
};
