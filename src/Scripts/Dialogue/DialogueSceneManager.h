#pragma once

#include "Engine/Engine.h"
#include "Scripts/Overlay/Overlay.h"

// Starts the dialogue of its scene, and lets the player skip it.
class DialogueSceneManager : public Engine::Component {
public:
    static void Describe(Engine::Type<DialogueSceneManager>& type) {
        type.Field("dialogueNode", &DialogueSceneManager::dialogueNode)
            .Method("OnSkipButtonClick", &DialogueSceneManager::OnSkipButtonClick);
    }

    void OnSkipButtonClick() { DialogueOverlay.Close(); }

    Ref<SceneObject> dialogueNode;

private:
    void OnStart() override { dialogueNode->SetActive(true); }
};
