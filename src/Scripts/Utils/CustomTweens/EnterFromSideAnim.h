#pragma once

#include "Engine/Engine.h"

// Slides an object in from the left when it starts.
class EnterFromSideAnim : public Engine::Component {
public:
    static void Describe(Engine::Type<EnterFromSideAnim>& type);

    float delayInSeconds = 0;
    float animTime = 1.5f;
    float deltaX = 800;

private:
    void OnStart() override { StartRoutine(Enter()); }
    Routine Enter();

    float finalPosX = 0;
};
