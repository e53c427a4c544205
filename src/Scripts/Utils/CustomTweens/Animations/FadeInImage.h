#pragma once

#include "Engine/Engine.h"
#include "Engine/Ui/Image.h"

// Fades its object's image in each time it is shown.
class FadeInImage : public Engine::Component {
public:
    static void Describe(Engine::Type<FadeInImage>& type);

    float delay = 0;
    float duration = 0;

private:
    void OnCreate() override { image = Object().Get<Engine::Image>(); }
    void OnEnable() override;
    Routine FadeIn();

    Ref<Engine::Image> image;
};
