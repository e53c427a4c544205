#pragma once

#include "Engine/Engine.h"
#include "Scripts/Overlay/Overlay.h"

// Opens a tutorial over the chapter.
class TutorialSceneOpener : public Engine::Component {
public:
    static void Describe(Engine::Type<TutorialSceneOpener>& type);

    // A tutorial opens however often it has been seen.
    bool IsTutorialToBeOpened() const { return true; }
    // What the run loop calls.
    Engine::SceneLoad LoadScene() { return TutorialOverlay.Open(tutorialId); }
    Engine::SceneLoad Open() { return LoadScene(); }

    std::string tutorialId;
};
