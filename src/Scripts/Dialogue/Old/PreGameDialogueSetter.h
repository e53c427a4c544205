#pragma once

#include "Scripts/Dialogue/Old/CharacterBox.h"

// A one-character box that leads to the scene "ARGame", through the SceneOpener beside it, once the camera may be used.
class PreGameDialogueSetter : public SingleCharacterBox {
public:
    static void Describe(Engine::Type<PreGameDialogueSetter>& type);

    void OpenARGame();

private:
    // Asks again and again until the permission is granted.
    void OpenARGameAndroid();
    Routine OpenIfAuthorized();
    void OpenScene();
};
