#pragma once

#include <vector>

#include "Engine/Engine.h"

// Switches listed objects on, one after another.
class SequentialActivator : public Engine::Component {
public:
    static void Describe(Engine::Type<SequentialActivator>& type);

    // A sequence that is running goes on too.
    void StartActivationSequence() { StartRoutine(ActivateInTurn()); }
    // Hides them all and starts over.
    void RestartSequence();

    float initialDelay = 1;
    float delayBetweenActivations = 0.5f;
    std::vector<Ref<SceneObject>> gameObjectsToActivate;
    bool activateOnStart = true;

private:
    void OnStart() override;
    Routine ActivateInTurn();
};
