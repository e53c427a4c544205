#include <span>

#include "Engine/Ui/Button.h"
#include "Scripts/Camera/CameraDragController.h"
#include "Scripts/DeadLockChecker.h"
#include "Scripts/Overlay/Overlay.h"
#include "Scripts/UIPauseMenu/UIPauseMenuManager.h"
#include "Support/ChapterTest.h"
#include "playtest/Commands.h"

using namespace Engine;
using testing::ElementsAre;
using Awaiting = RunManager::Awaiting;

namespace {

class RunLoopTest : public ChapterTest {
public:
    static bool IsPaused() { return Loop().pauseMenuPanel->Object().IsActiveSelf(); }
    static void Pause() {
        Tap(Interface().btnPause);
        ASSERT_TRUE(IsPaused());
    }
    static void Resume() {
        Tap(Loop().pauseMenuPanel->closeButton);
        ASSERT_FALSE(IsPaused());
    }

    // Taps a card, and if asked opens and closes the pause menu in between, for as long as the loop is busy.
    void PesterUntilIdle(Cell cell, bool withPause) {
        const auto clicked = Board().currentClickedCard;
        for (int round = 0; Loop().Awaited() != Awaiting::Tap; ++round) {
            ASSERT_LT(round, 1000);
            if (withPause) Pause();
            if (withPause) Resume();
            PressAt(ScreenPointOf(cell));
            if (Loop().Awaited() == Awaiting::Tap) break;
            ASSERT_FALSE(Board().IsClickOnBoardEnabled());
            ASSERT_FALSE(Loop().Awaited() == Awaiting::Outcome && CameraDragController::Instance->canDrag);
            ReleaseAt(ScreenPointOf(cell));
            ASSERT_EQ(Board().currentClickedCard, clicked);
        }
        // Off the card, so that the last press is no tap.
        ReleaseAt(ScreenPointOf(cell) + Vec2(50, 0));
    }
};

TEST_F(RunLoopTest, TheFirstChapterOpensWithADialogueARevealAndATutorial) {
    LoadChapter(1, 1);
    Wait(0.4f);
    EXPECT_FALSE(IsLoaded("Dialogue"));
    Wait(0.2f);
    EXPECT_TRUE(IsLoaded("Dialogue"));
    EXPECT_FALSE(Loop().chapterInfo->IsActiveSelf());
    EXPECT_FALSE(Loop().pauseButton->IsActiveSelf());
    EXPECT_FALSE(Card(Ahead).isReveled);

    SkipOverlay();
    EXPECT_TRUE(Card(Ahead).isReveled);
    Wait(0.6f);
    EXPECT_TRUE(IsLoaded("Tutorial"));

    SkipOverlay();
    EXPECT_TRUE(Board().IsClickOnBoardEnabled());
    EXPECT_TRUE(Loop().chapterInfo->IsActiveSelf());
    EXPECT_TRUE(Loop().pauseButton->IsActiveSelf());
}

TEST_F(RunLoopTest, ADialogueOrTutorialThatCannotBeBuiltIsLoggedAndTheChapterGoesOnWithoutIt) {
    for (const auto& [overlay, cell] :
         {std::pair{"Dialogue", "card1#dialogue2#Reveal"}, {"Tutorial", "card1#tutorial1#Reveal"}}) {
        Restart();
        AddFile(SceneList::Files.PathOf(overlay), "- [");
        StartBoard({{Ahead, cell}});
        const int reveals = log.Count("PROCESS>> Reveal");
        TapCard(Ahead);
        WaitFor(Awaiting::Tap);

        EXPECT_TRUE(log.TakeError(fmt::format("cannot load the scene \"{}\"", overlay))) << overlay;
        // A scene that never came was not destroyed.
        EXPECT_EQ(log.Count(fmt::format("La scena {} è stata distrutta!", overlay)), 0) << overlay;
        EXPECT_EQ(log.Count(fmt::format("The {} scene could not be built: the chapter goes on without it.", overlay)),
                  1);
        // The pieces after it are worked through too.
        EXPECT_EQ(log.Count("PROCESS>> Reveal"), reveals + 1) << overlay;
        EXPECT_TRUE(Card(Ahead).isVisited) << overlay;
        EXPECT_TRUE(Board().IsClickOnBoardEnabled()) << overlay;
        EXPECT_TRUE(Loop().pauseButton->IsActiveSelf()) << overlay;
    }
}

// The tutorial is asked for as the dialogue unloads, so its scene comes a frame later than an overlay usually does.
TEST_F(RunLoopTest, AnOverlayThatFollowsAnotherIsWaitedFor) {
    StartBoard({{Ahead, "card1#dialogue2#tutorial1#Reveal"}});
    const int reveals = log.Count("PROCESS>> Reveal");
    TapCard(Ahead);
    ASSERT_TRUE(WaitUntil([] { return static_cast<bool>(Scenes().Find("Dialogue")); }));
    DialogueOverlay.Close();
    ASSERT_TRUE(WaitUntil([] { return static_cast<bool>(Scenes().Find("Tutorial")); }));
    Wait(1);
    EXPECT_EQ(Loop().Awaited(), Awaiting::Overlay);
    EXPECT_EQ(log.Count("PROCESS>> Reveal"), reveals);
    EXPECT_FALSE(Loop().pauseButton->IsActiveSelf());
    TutorialOverlay.Close();
    WaitFor(Awaiting::Tap);
    EXPECT_EQ(log.Count("PROCESS>> Reveal"), reveals + 1);
}

TEST_F(RunLoopTest, ARevisitIsFreeAndRepeatsTheTutorialButNotTheDialogueOrThePopup) {
    StartBoard({{Ahead, "card9#dialogue2#Reveal#tutorial1"}});
    Play(Ahead);
    Play(Ahead);

    EXPECT_EQ(Hud().GetCurrentPF(), 19);
    EXPECT_EQ(log.Count("OnUIActionEnd: EventSeen"), 1);
    EXPECT_EQ(log.Count("La scena Dialogue è stata distrutta!"), 1);
    EXPECT_EQ(log.Count("La scena Tutorial è stata distrutta!"), 2);
}

TEST_F(RunLoopTest, AHiddenOrAnUnchangedMutableCardStopsAtItsTag) {
    const Cell hidden{4, 4};
    StartBoard({{Ahead, "card25#Reveal"},
                {Left, "card17"},
                {Right, "card10#Mutable#picnic#card16"},
                {hidden, "card28#Hidden#card25#1"}});
    const auto piecesOnPlaying = [this](Cell cell) {
        constexpr std::string_view Processed = "PROCESS>> ";
        const std::size_t before = log.messages.size();
        Play(cell);
        std::vector<std::string> pieces;
        for (const auto& message : std::span(log.messages).subspan(before)) {
            if (message.starts_with(Processed)) pieces.push_back(message.substr(Processed.size()));
        }
        return pieces;
    };

    EXPECT_THAT(piecesOnPlaying(Right), ElementsAre("card10", "Mutable"));
    EXPECT_TRUE(Card(Right).isVisited);
    Play(Left);
    Play(Ahead);
    EXPECT_THAT(piecesOnPlaying(hidden), ElementsAre("card28", "Hidden"));
    EXPECT_TRUE(Card(hidden).isVisited);
    EXPECT_TRUE(Board().IsClickOnBoardEnabled());

    // Neither came to the end of a card.
    EXPECT_THAT(First<DeadLockChecker>()->processedCards, ElementsAre("Reveal", "card17", "card25#Reveal"));
}

TEST_F(RunLoopTest, EachItemFillsItsBarBeforeTheMoveIsCharged) {
    StartBoard({{Left, "card15"}, {Right, "card16"}});
    Hud().SetPS(4);
    Hud().SetPF(4);
    Play(Left);
    EXPECT_EQ(Hud().GetCurrentPS(), 20);
    EXPECT_EQ(Hud().GetCurrentPF(), 3);
    Play(Right);
    EXPECT_EQ(Hud().GetCurrentPF(), 19);
}

TEST_F(RunLoopTest, AFatalMoveProcessesNothingAndClosesThePauseMenu) {
    StartBoard({{Ahead, "card1#dialogue2#Reveal"}, {Left, "card7"}});
    Hud().SetPS(1);
    Hud().SetPF(0);
    TapCard(Ahead);
    Pause();
    Settle();
    TapCard(Left);
    Wait(2.5f);

    EXPECT_EQ(log.Count("PROCESS>> card1"), 0);
    EXPECT_EQ(log.Count("Cliccata carta"), 1);
    EXPECT_FALSE(IsPaused());
    EXPECT_TRUE(Interface().deathPanel->IsActiveSelf());
}

TEST_F(RunLoopTest, NoTapGetsInWhileTheLoopIsBusy) {
    for (const bool withPause : {false, true}) {
        SCOPED_TRACE(withPause);
        const Cell lockedExit = Left;
        SetLayout({{Ahead, "card13_1#Reveal"}, {lockedExit, "card12"}, {Right, "card7#Reveal"}, {{1, 5}, "card17"}});
        LoadChapter(0, 0);
        PesterUntilIdle(lockedExit, withPause);

        // An outcome sequence, the walk after it and the reveal.
        Confirm(Ahead, 'C');
        WaitFor(Awaiting::Outcome);
        PesterUntilIdle(lockedExit, withPause);
        EXPECT_EQ(PawnCell(), Ahead);

        // A teleport, and a visited card with its two reveals.
        for (const Cell cell : {Right, Ahead}) {
            TapCard(cell);
            WaitFor(Awaiting::Pawn);
            PesterUntilIdle(lockedExit, withPause);
            EXPECT_EQ(PawnCell(), cell);
        }
        EXPECT_TRUE(Board().IsClickOnBoardEnabled());
    }
}

TEST_F(RunLoopTest, APauseWhileTheCameraReturnsDropsTheTap) {
    StartBoard({{Ahead, "card14"}});
    Drag({540, 960}, {640, 960});
    TapCard(Ahead);
    Pause();
    Wait(1);
    Resume();

    EXPECT_FALSE(Interface().IsUIActive());
    EXPECT_FALSE(Board().currentClickedCard);
    EXPECT_TRUE(Board().IsClickOnBoardEnabled());
}

TEST_F(RunLoopTest, APressOnAWidgetNeverTapsTheCardBehindIt) {
    std::map<Cell, std::string> everywhere;
    for (int index = 0; index < 81; ++index) everywhere[{index / 9, index % 9}] = "card7";
    StartBoard(everywhere);
    for (const auto& card : Board().Cards()) card->EnableClikOnCard();

    Pause();
    Resume();
    Step(2);
    EXPECT_FALSE(Board().currentClickedCard);
}

TEST_F(RunLoopTest, ThePauseMenuStepsAsideForAnOverlayAndComesBack) {
    StartBoard({{Ahead, "card1#dialogue2"}});
    TapCard(Ahead);
    Pause();
    WaitFor(Awaiting::Overlay);
    EXPECT_FALSE(IsPaused());

    SkipOverlay();
    Step();
    EXPECT_FALSE(Board().IsClickOnBoardEnabled());
    EXPECT_FALSE(CameraDragController::Instance->canDrag);
    Resume();
    EXPECT_TRUE(Board().IsClickOnBoardEnabled());
    EXPECT_TRUE(Loop().pauseButton->IsActiveSelf());
}

TEST_F(RunLoopTest, WithoutADragControllerEachSwitchIsLoggedAndPlayGoesOn) {
    std::string scene = world->Files().Read("scenes/Run.yaml");
    const std::string controller = "CameraDragController: {boardManager: $Board, dragSpeed: 17}";
    ASSERT_NE(scene.find(controller), std::string::npos);
    AddFile("scenes/Run.yaml", scene.erase(scene.find(controller), controller.size()));
    constexpr std::string_view Warning = "CameraDragController.Instance is null!";

    StartBoard({{Ahead, "card7#Reveal"}});
    ASSERT_FALSE(CameraDragController::Instance);
    const int atStart = log.Count(Warning);
    Play(Ahead);
    Pause();
    Resume();
    EXPECT_EQ(PawnCell(), Ahead);
    EXPECT_TRUE(Card(Ahead).isVisited);
    EXPECT_TRUE(Loop().TakesTaps());
    const int afterPlay = log.Count(Warning);
    EXPECT_GT(afterPlay, atStart);
    Wait(1);
    EXPECT_EQ(log.Count(Warning), afterPlay);
}

TEST_F(RunLoopTest, LeavingWinsOverWhateverThePawnWasWalkingInto) {
    const std::map<Cell, std::string> cells{{Ahead, "card1#dialogue2"}, {Left, "card11"}};
    SetLayout(cells, "Run1_Chapter2");
    for (const auto& [cell, cardType] : cells) {
        SCOPED_TRACE(cardType);
        StartChapter(1, 2);
        if (cell == Left) {
            Confirm(cell);
        } else {
            TapCard(cell);
        }
        WaitFor(Awaiting::Pawn);
        Wait(0.8f);
        Pause();
        Tap(Loop().pauseMenuPanel->backToMainMenuButton);
        Wait(2);

        EXPECT_TRUE(IsLoaded("MainMenu"));
        EXPECT_EQ(Scenes().Loaded().size(), 1u);
        EXPECT_EQ(ports.settingsFile->Saved("CurrentChapter"), "2");
    }
}

TEST_F(RunLoopTest, AChapterWithoutABoardStillLeadsToTheMainMenu) {
    StartChapter(3, 1);
    EXPECT_TRUE(log.TakeError("BoardConfiguration not found!"));
    EXPECT_TRUE(log.TakeError("BoardConfiguration non assegnata!"));
    Pause();
    Tap(Loop().pauseMenuPanel->backToMainMenuButton);
    EXPECT_TRUE(WaitUntil([] { return IsLoaded("MainMenu"); }));
}

TEST_F(RunLoopTest, ThePlaytestToolTapsCardsAndReportsTheBoard) {
    StartBoard({{Ahead, "card7#Reveal"}, {{2, 4}, "card14"}, {{3, 4}, "card7#Hidden#a#1"}, {{0, 0}, "card7"}});
    for (const char* refused : {"tap-card 0 4", "tap-card 3 4", "tap-card 0 0", "tap-card -1 9", "tap-card 1"}) {
        EXPECT_FALSE(Playtest::RunCommand(refused, 0).ok) << refused;
    }
    EXPECT_TRUE(Playtest::RunCommand("tap-card 1 4", 0).ok);
    Settle();

    const std::string state = Playtest::RunCommand("state", 0).json;
    EXPECT_THAT(state,
                testing::HasSubstr(R"("pf": 19, "c": 3, "f": 3, "t": 3, "row": 1, "column": 4}, "boardTaps": true)"));
    EXPECT_THAT(state, testing::HasSubstr(R"("revealed": true, "visited": false, "strength": 11, "onScreen": true})"));
}

}  // namespace
