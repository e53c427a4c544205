#pragma once

#include "Engine/Engine.h"
#include "Scripts/Overlay/Overlay.h"

namespace Orvik::Localization {
class DialogueManager;
}

// Opens a dialogue over the chapter.
class DialogueSceneOpener : public Engine::Component {
public:
    static void Describe(Engine::Type<DialogueSceneOpener>& type);

    void Inject(Orvik::Localization::DialogueManager& manager) { dialogueManager = &manager; }

    // A dialogue opens however often it has been seen.
    bool IsDialogueToBeOpened() const { return true; }
    Engine::SceneLoad Open() { return LoadScene(); }
    Engine::SceneLoad LoadScene() { return DialogueOverlay.Open(dialogueId); }

    std::string dialogueId;

private:
    Orvik::Localization::DialogueManager* dialogueManager = nullptr;
};
