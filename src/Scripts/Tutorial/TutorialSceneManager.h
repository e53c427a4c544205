#pragma once

#include "Engine/Engine.h"

// Starts the tutorial of its scene, and lets the player skip it. It must be on or above the sequencer's object, which
// reaches it by message.
class TutorialSceneManager : public Engine::Component {
public:
    static void Describe(Engine::Type<TutorialSceneManager>& type);

    void OnSkipButtonClick();
    void PlayBgUIFadeOut();

    Ref<SceneObject> bgUI;
    Ref<SceneObject> tutorialController;

private:
    void OnStart() override;
};
