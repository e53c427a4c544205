#pragma once

#include "Scripts/Utils/CustomTweens/Animations/AnimateObject.h"

// Jerks the object to the left and back.
class VibrateObject : public AnimateObject {
public:
    static void Describe(Engine::Type<VibrateObject>& type);

    void Animate() override;

    float deltaX = 15;
};
