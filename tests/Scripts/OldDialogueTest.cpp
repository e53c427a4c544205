/*
 * Runs the older dialogue scenes in a test world and checks what they show, which scene they lead
 * to and what they save. The fixture loads the kept Application scene first, and its tests then
 * load GameDialogues or CharacterBoxes on their own. Calls on the scripts often take effect only
 * after a Step or Wait, so the tests advance time before they look at scenes or saved values.
 * Device, settings file and log are reached through the fixture's ports and log, which the tests
 * both set and read.
 */
#include "Engine/Rendering/Sprite.h"
#include "Engine/Settings/Settings.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Label.h"
#include "Orvik/Localization/LocalizationManager.h"
#include "Scripts/Dialogue/Old/DialogueSceneManagerOLD.h"
#include "Scripts/Dialogue/Old/GenericDialogueSetter.h"
#include "Scripts/Dialogue/Old/PreGameDialogueSetter.h"
#include "Scripts/Dialogue/Old/TwoCharactersDialogueController.h"
#include "Scripts/Utils/SceneOpener.h"
#include "Support/WorldTest.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

// Records closing messages in the order they arrive. Describe registers both handlers under the
// names the dialogue scripts send, so renaming a C++ method is harmless as long as its string
// stays.
class ClosingListener : public Component {
public:
    static void Describe(Type<ClosingListener>& type) {
        type.Method("OnGenericDialogueClosed", &ClosingListener::OnGeneric)
            .Method("OnTwoCharactersDialogueClosed", &ClosingListener::OnTwo);
    }

    void OnGeneric() { heard.emplace_back("generic"); }
    void OnTwo() { heard.emplace_back("two"); }

    std::vector<std::string> heard;
};

class OldDialogueTest : public WorldTest {
public:
    OldDialogueTest() {
        Scenes().LoadKept("Application");
        // One-object scenes under the names the scripts open, so reaching them can be checked by
        // scene name alone.
        AddFile("scenes/Video.yaml", "- name: Empty");
        AddFile("scenes/ARGame.yaml", "- name: Empty");
    }

    // Answers with the active node and the scene that would follow.
    std::string Visit(std::optional<int> game) {
        // Without a value the setting is left as it is, so nullopt stands for "no game chosen"
        // only before the first call with a number.
        if (game) Settings().SetInt("GameSelected", *game);
        Scenes().LoadNow("GameDialogues");
        Step();
        std::string outcome;
        // Active nodes come first, each followed by a space, so game 1 gives "N0 Video". With no
        // active node just the scene name is left.
        for (const auto& node : Object("Nodes").Children()) {
            if (node->IsActiveSelf()) outcome += node->Name() + " ";
        }
        return outcome + First<SceneOpener>()->sceneToOpen;
    }

    static const std::string& Text(std::string_view path) { return Get<LegacyText>(path).text; }
    static std::string Picture(std::string_view path) { return Get<Image>(path).sprite->Name(); }
};

TEST_F(OldDialogueTest, TheSelectedGamePicksTheNodeAndTheNextScene) {
    EXPECT_EQ(Visit(std::nullopt), "Intro LevelSelection");
    EXPECT_EQ(Visit(1), "N0 Video");
    EXPECT_EQ(Visit(7), "N6 EndScreen");

    // Game 5 alternates between two nodes: the first visit shows N4 and saves no flag, the second
    // shows N7 and saves true, the third is back at N4.
    EXPECT_EQ(Visit(5), "N4 Video");
    EXPECT_EQ(ports.settingsFile->Saved("IsVideo5MidToShow"), "(missing)");
    EXPECT_EQ(Visit(5), "N7 Video");
    EXPECT_EQ(ports.settingsFile->Saved("IsVideo5MidToShow"), "true");
    EXPECT_EQ(Visit(5), "N4 Video");

    // Games 1, 5 and 7 show the node one below their number; the lowest int has no such
    // predecessor. All three values here must log an error yet still lead on to Video.
    for (const int game : {0, 9, std::numeric_limits<int>::min()}) {
        EXPECT_EQ(Visit(game), "Video");
        EXPECT_TRUE(log.TakeError(fmt::format("no dialogue node for game {}", game)));
    }
}

TEST_F(OldDialogueTest, OnlyADialogueThatWasFinishedBeforeCanBeSkipped) {
    Visit(2);
    EXPECT_FALSE(Object("Skip").IsActiveSelf());
    // Finishing the dialogue is what saves the flag, under the node's name: game 2 shows N1, so
    // N1seen. Game 3 has a different node and its Skip button stays hidden.
    First<DialogueSceneManagerOLD>()->OpenNextScene();
    Step();
    EXPECT_EQ(Scenes().Active()->Name(), "Video");
    EXPECT_EQ(ports.settingsFile->Saved("N1seen"), "true");

    Visit(2);
    EXPECT_TRUE(Object("Skip").IsActiveSelf());
    Visit(3);
    EXPECT_FALSE(Object("Skip").IsActiveSelf());
}

TEST_F(OldDialogueTest, TheOneCharacterBoxKeepsItsFreeTextAndThePictureForAStranger) {
    Scenes().LoadNow("CharacterBoxes");
    const auto box = First<GenericDialogueSetter>();
    box->SetText("Free text");
    box->SetLeftCharacter("LUPO");
    EXPECT_EQ(Text("Title1"), "Wolf");
    EXPECT_EQ(Picture("Image1"), "lupo_calma");

    // A name without a translation is shown as given and leaves Lupo's picture in place. The
    // language change then must not overwrite text set directly.
    box->SetLeftCharacter("Taglialegna");
    world->Container().Get<Orvik::Localization::LocalizationManager>().SetCurrentLanguage("it");
    EXPECT_EQ(Text("Title1"), "Taglialegna");
    EXPECT_EQ(Picture("Image1"), "lupo_calma");
    EXPECT_EQ(Text("Text1"), "Free text");
}

TEST_F(OldDialogueTest, TheBoxesReportTheirEndToRootIfThereIsOne) {
    Scenes().LoadNow("CharacterBoxes");
    const auto pair = First<TwoCharactersDialogueController>();
    pair->SetDialogue("Red", "Lupo", "game.title", "game.subtitle");
    EXPECT_THAT((std::vector{Text("Title1"), Text("Title2"), Text("Text1"), Text("Text2")}),
                ElementsAre("Red", "Wolf", "Lumenfold", "A tale in two readings"));
    EXPECT_EQ(Picture("Image1"), "red_calma");
    EXPECT_EQ(Picture("Image2"), "lupo_gioia");

    // No Root exists yet, so this call must pass without a receiver. Of the three calls that end a
    // dialogue, the listener hears two.
    First<GenericDialogueSetter>()->OnDialogueEnd();
    const auto root = SceneObject::Create("Root")->Add<ClosingListener>();
    First<GenericDialogueSetter>()->OnDialogueEnd();
    pair->OnLastDialogueEnd();
    Step();
    EXPECT_THAT(root->heard, ElementsAre("generic", "two"));
    EXPECT_FALSE(pair);
}

TEST_F(OldDialogueTest, OnAndroidTheCameraIsAskedForEveryThreeSecondsUntilGranted) {
    ports.device->isAndroid = true;
    Scenes().LoadNow("CharacterBoxes");
    First<PreGameDialogueSetter>()->OpenARGame();
    // Requests go out at once and after 3 seconds, so 3.5 seconds hold exactly two. The next
    // check, near 6 seconds, falls within the following wait and finds the permission granted.
    Wait(3.5f);
    EXPECT_THAT(ports.device->requests, ElementsAre("android.permission.CAMERA", "android.permission.CAMERA"));
    ports.device->granted = {"android.permission.CAMERA"};
    Wait(3);
    EXPECT_EQ(Scenes().Active()->Name(), "ARGame");
}

TEST_F(OldDialogueTest, ElsewhereTheAnswerToOneRequestDecides) {
    for (const Authorization answer : {Authorization::Refused, Authorization::Granted}) {
        ports.device->cameraAuthorization = Authorization::Pending;
        Scenes().LoadNow("CharacterBoxes");
        First<PreGameDialogueSetter>()->OpenARGame();
        Wait(1);
        ports.device->cameraAuthorization = answer;
        Step(2);
        // One comparison covers both answers: after Refused the active scene must not be ARGame,
        // after Granted it must be.
        EXPECT_EQ(Scenes().Active()->Name() == "ARGame", answer == Authorization::Granted);
    }
}

}  // namespace
