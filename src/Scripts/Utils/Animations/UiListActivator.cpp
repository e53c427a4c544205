/*
 * Activates the listed objects one by one from a routine, with a wait before the first and one
 * after each. It starts by itself at the start step if `activateOnStart` is set, or on request.
 */
#include "Scripts/Utils/Animations/UiListActivator.h"

using namespace Engine;

void SequentialActivator::Describe(Type<SequentialActivator>& type) {
    type.Field("initialDelay", &SequentialActivator::initialDelay)
        .Field("delayBetweenActivations", &SequentialActivator::delayBetweenActivations)
        .Field("gameObjectsToActivate", &SequentialActivator::gameObjectsToActivate)
        .Field("activateOnStart", &SequentialActivator::activateOnStart)
        .Method("StartActivationSequence", &SequentialActivator::StartActivationSequence)
        .Method("RestartSequence", &SequentialActivator::RestartSequence);
}

void SequentialActivator::RestartSequence() {
    for (const auto& listed : gameObjectsToActivate) {
        if (listed) listed->SetActive(false);
    }
    // Must come before the new start, or it would end the new sequence as well.
    StopAllRoutines();
    StartActivationSequence();
}

void SequentialActivator::OnStart() {
    if (activateOnStart) StartActivationSequence();
}

Routine SequentialActivator::ActivateInTurn() {
    // A delay of 0 or less skips the wait altogether.
    if (initialDelay > 0) co_await Seconds(initialDelay);
    // A copy, because the list may change during a wait.
    const auto objects = gameObjectsToActivate;
    // With the default delays the first object comes on after 1 second and the third after 2. An
    // empty entry is reported and still uses up its turn.
    for (const auto& listed : objects) {
        if (listed) {
            listed->SetActive(true);
        } else {
            Log::Warning("SequentialActivator: Un GameObject nella lista è null.");
        }
        if (delayBetweenActivations > 0) co_await Seconds(delayBetweenActivations);
    }
}
