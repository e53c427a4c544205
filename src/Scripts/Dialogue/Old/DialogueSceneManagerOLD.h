#pragma once

#include <string>
#include <vector>

#include "Engine/Engine.h"

class SceneOpener;

// Shows the dialogue that belongs to the selected game, and chooses the scene that follows it. Only a dialogue that
// has been seen before can be skipped.
class DialogueSceneManagerOLD : public Engine::Component {
public:
    static void Describe(Engine::Type<DialogueSceneManagerOLD>& type);

    void OpenNextScene();

    Ref<SceneOpener> sceneOpener;
    Ref<SceneObject> dialogueIntro;
    // One for each of the seven games, then the second dialogue of game 5.
    std::vector<Ref<SceneObject>> dialogueNodes;
    Ref<SceneObject> skipButton;
    std::string dialogueRef;

private:
    void OnStart() override;

    void ShowIntro();
    void ShowDialogueOfGame(int game);
    // The two dialogues of game 5 take turns.
    static int TakeTurnOfGame5();
    std::string SeenKey() const { return dialogueRef + "seen"; }
};
