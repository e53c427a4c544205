/*
 * Picks the dialogue object for the game stored in the settings, activates it and sets the scene
 * that comes next. The name of the chosen object goes into dialogueRef, from which the key of its
 * seen flag is built, so the choice must come before the flag is read or written. OnStart reads
 * the flag for the skip button, and OpenNextScene sets it before it leaves.
 */
#include "Scripts/Dialogue/Old/DialogueSceneManagerOLD.h"

#include "Engine/Settings/Settings.h"
#include "Scripts/Utils/SceneOpener.h"

using namespace Engine;

namespace {

constexpr int NoGame = -2;
constexpr int GameWithTwoDialogues = 5;
constexpr int LastGame = 7;
// Nodes are numbered as the games are, from 1.
constexpr int SecondNodeOfGame5 = 8;

constexpr std::string_view JustSeenKey = "IsDialogue5JustSeen";

}  // namespace

void DialogueSceneManagerOLD::Describe(Type<DialogueSceneManagerOLD>& type) {
    type.Field("sceneOpener", &DialogueSceneManagerOLD::sceneOpener)
        .Field("dialogueIntro", &DialogueSceneManagerOLD::dialogueIntro)
        .Field("dialogueNodes", &DialogueSceneManagerOLD::dialogueNodes)
        .Field("skipButton", &DialogueSceneManagerOLD::skipButton)
        .Field("dialogueRef", &DialogueSceneManagerOLD::dialogueRef)
        .Method("OpenNextScene", &DialogueSceneManagerOLD::OpenNextScene);
}

void DialogueSceneManagerOLD::OnStart() {
    const int game = Settings().GetInt("GameSelected", NoGame);
    if (game == NoGame) {
        ShowIntro();
    } else {
        ShowDialogueOfGame(game);
    }
    // Has to follow the choice above: after the intro, for example, the key is
    // "dialogueIntroseen".
    skipButton->SetActive(Settings().GetString(SeenKey(), "false") == "true");
}

void DialogueSceneManagerOLD::ShowIntro() {
    sceneOpener->sceneToOpen = "LevelSelection";
    dialogueIntro->SetActive(true);
    dialogueRef = "dialogueIntro";
}

void DialogueSceneManagerOLD::ShowDialogueOfGame(int game) {
    Log::Info("gameNum {}", game);
    sceneOpener->sceneToOpen = game == LastGame ? "EndScreen" : "Video";

    const int number = game == GameWithTwoDialogues ? TakeTurnOfGame5() : game;
    // Numbers start at 1 and indexes at 0. With eight nodes, number 8 reads index 7, while 0 and 9
    // give null and end in the error below, as an empty entry of the list does.
    const bool isListed = number >= 1 && number <= std::ssize(dialogueNodes);
    const auto node = isListed ? dialogueNodes[static_cast<std::size_t>(number - 1)] : nullptr;
    if (!node) {
        Log::Error("{} has no dialogue node for game {}", Path(), game);
        return;
    }
    node->SetActive(true);
    dialogueRef = node->Name();
}

int DialogueSceneManagerOLD::TakeTurnOfGame5() {
    const bool isSecond = Settings().GetString(JustSeenKey, "false") == "true";
    // The flag flips on each visit: the first finds "false", stores "true" and returns 5; the next
    // finds "true", stores "false" and returns 8.
    Settings().SetString(JustSeenKey, isSecond ? "false" : "true");
    if (isSecond) Settings().SetString("IsVideo5MidToShow", "true");
    Settings().Save();
    return isSecond ? SecondNodeOfGame5 : GameWithTwoDialogues;
}

void DialogueSceneManagerOLD::OpenNextScene() {
    Settings().SetString(SeenKey(), "true");
    Settings().Save();
    sceneOpener->Open();
}
