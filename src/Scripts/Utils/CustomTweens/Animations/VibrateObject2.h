#pragma once

#include "Scripts/Utils/CustomTweens/Animations/AnimateObject.h"

// Jerks the object down and back, `loops` times; `loop` is not used.
class VibrateObject2 : public AnimateObject {
public:
    static void Describe(Engine::Type<VibrateObject2>& type);

    void Animate() override;

    float deltaY = 15;
    int loops = 150;
};
