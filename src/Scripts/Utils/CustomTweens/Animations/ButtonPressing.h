#pragma once

#include "Engine/Engine.h"

// Gives a button a short bounce when it is pressed.
class ButtonPressing : public Engine::Component {
public:
    static void Describe(Engine::Type<ButtonPressing>& type);

    void Pulse();

    float scale = 0;
};
