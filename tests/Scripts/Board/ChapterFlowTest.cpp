/*
 * Follows a chapter from its title through play to whatever comes next: another title, the menu, a
 * game over or a deadlock. The fixture saves a run and chapter and opens the title scene, which
 * loads the run scene and the chapter's scenery by itself; other tests start the chapter directly
 * and play a few cards laid out for the purpose. Results are read from the loaded scenes, the log
 * and the saved settings. Further tests spoil a template, scene or board and check how far the
 * damage spreads.
 */
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Label.h"
#include "Engine/Ui/UiQueries.h"
#include "Orvik/Localization/ChapterManager.h"
#include "Scripts/ChapterTitleSceneManager.h"
#include "Scripts/DeadLockChecker.h"
#include "Scripts/PlayerPrefsManager.h"
#include "Scripts/Runs/Chapter.h"
#include "Support/ChapterTest.h"

using namespace Engine;
using Awaiting = RunManager::Awaiting;

namespace {

class ChapterFlowTest : public ChapterTest {
public:
    // Run, chapter and Trickery points as the settings file has them.
    std::string SavedProgress() const {
        // Reads the stored file and not the preferences in memory, so progress that was set but
        // never written does not pass. Run 1, chapter 3 with 7 points reads "1.3 T7".
        const auto& file = *ports.settingsFile;
        return file.Saved("CurrentRun") + "." + file.Saved("CurrentChapter") + " T" + file.Saved("CurrentTPoints");
    }

    void OpenTitle(int run, int chapter) {
        LoadApplication();
        // Run and chapter must be stored before the title scene loads, because it takes its texts
        // and scenes from them.
        PlayerPrefsManager::SetCurrentRun(run);
        PlayerPrefsManager::SetCurrentChapter(chapter);
        Scenes().LoadNow("ChapterTitleScene");
        Step();
    }

    bool Reaches(std::string_view scene) {
        // Stops as soon as the scene is loaded and gives up after the limit, so the tests need not
        // know how long each fade lasts.
        return WaitUntil([&] { return IsLoaded(scene); }, 5);
    }

    // Beside the start cell of the last chapter.
    static constexpr Cell StageLeft{4, 5};
    static constexpr Cell StageRight{4, 3};
};

TEST_F(ChapterFlowTest, TheTitleShowsTheSavedChapterAndGivesWayToItsScenes) {
    AddFile("scenes/Backstage.yaml", "[{name: Ropes}]");
    OpenTitle(2, 5);
    const auto title = First<ChapterTitleSceneManager>();
    EXPECT_EQ(title->chapterID, "run2_chapter5_name");
    for (const auto& label : {title->runTxt, title->chapterNumber, title->chapterTitle}) {
        // A text that was not found would show its key, such as run2_chapter5_name. Real texts
        // have a space and no underscore.
        EXPECT_THAT(label->text, testing::AllOf(testing::HasSubstr(" "), testing::Not(testing::HasSubstr("_"))));
        EXPECT_FALSE(label->IsClipped());
    }
    Wait(2.4f);
    EXPECT_FALSE(IsLoaded("Run"));
    Wait(0.3f);
    EXPECT_FALSE(title);
    // The scenery becomes the active scene, not Run, which is loaded beside it.
    EXPECT_EQ(Scenes().Active()->Name(), "Backstage");
    EXPECT_EQ(PawnCell(), (Cell{4, 4}));
}

TEST_F(ChapterFlowTest, ATestBoardIsPlayedWithoutAnEnvironment) {
    OpenTitle(0, -2);
    Wait(2.7f);
    // An empty name is no error that stops the chapter: the run scene is loaded alone and becomes
    // the active one.
    EXPECT_EQ(log.Count("Env scene '' non trovata o non valida. Verr\uFFFD caricata solo la scena Run."), 1);
    EXPECT_EQ(log.Count(">> SETTED board: Test_Quarnelli"), 1);
    EXPECT_EQ(Scenes().Active()->Name(), "Run");
    EXPECT_FALSE(IsLoaded("ChapterTitleScene"));
}

// Of the scenes that the game opens by name, none is a chapter's scenery: the title would open itself for ever.
TEST_F(ChapterFlowTest, AnEnvironmentThatNamesOneOfTheGamesOwnScenesIsNotValid) {
    for (const std::string name : {"ChapterTitleScene", "Run", "MainMenu", "Dialogue", "Application"}) {
        SCOPED_TRACE(name);
        Restart();
        LoadApplication();
        // Replaces the name in the chapter's texts, where the title looks up its scenery, so no
        // file has to change.
        World::Current().Container().Get<Orvik::Localization::ChapterManager>().Set("run1_chapter2_environment",
                                                                                    "text_en", name, false);
        OpenTitle(1, 2);
        // A title gives way after about 2.7 s, so in 8 s one that kept opening itself would have
        // come round more than once.
        Wait(8);
        EXPECT_EQ(log.Count(fmt::format("Env scene '{}' non trovata o non valida.", name)), 1);
        EXPECT_EQ(Scenes().Active()->Name(), "Run");
        std::vector<std::string> loaded;
        for (const auto& scene : Scenes().Loaded()) loaded.push_back(scene->Name());
        // The exact list shows that the title is gone and that neither Run nor Dialogue was loaded
        // twice under the guise of scenery.
        EXPECT_THAT(loaded, testing::ElementsAre("Run", "Dialogue"));
        EXPECT_EQ(Loop().Awaited(), Awaiting::Overlay);
    }
}

// Each file gets a last line that spoils it.
TEST_F(ChapterFlowTest, AChapterThatCannotBeBuiltSaysWhereAndLeadsBackToTheMenu) {
    const std::pair<std::string, std::string> cases[]{
        {"templates/board/Card.yaml", "Cardd: {}"},
        {"templates/board/GenericIcon.yaml", "UIFade: {duration: x}"},
        {"templates/run/Bar.yaml", "layer: 99"},
        {"scenes/Run.yaml", "- {name: Extra, BoardManager: {rowContainers: Row0}}"},
    };
    for (const auto& [path, damage] : cases) {
        SCOPED_TRACE(path);
        Restart();
        // Read after the restart, so that it is the game's own text and each case has just one
        // spoilt file.
        const std::string text = world->Files().Read(path);
        AddFile(path, text + damage + "\n");
        const auto lines = std::ranges::count(text, '\n');
        OpenTitle(1, 1);
        ASSERT_TRUE(Reaches("MainMenu"));
        ASSERT_EQ(log.errors.size(), 1u);
        // Taking the error also empties the list, which the next case needs for its own count of
        // one.
        const std::string error = std::exchange(log.errors, {}).front();
        EXPECT_THAT(error, testing::HasSubstr(fmt::format("{}:{}: ", path, lines + 1)));
        // A fault in a template is reported with the place in the run scene that uses it. The
        // scene itself has no such place.
        if (path != "scenes/Run.yaml") {
            EXPECT_THAT(error, testing::HasSubstr("; used at scenes/Run.yaml:"));
        }
        EXPECT_FALSE(IsLoaded("ChapterTitleScene"));
        EXPECT_FALSE(Ui::ReachableButtons().empty());
        EXPECT_EQ(Chapter::Saved(), (Chapter{1, 1})) << "the progress is kept";
    }
}

// Every board is loaded with the run scene, a stray file of the folder too.
TEST_F(ChapterFlowTest, ABoardThatCannotBeReadCostsOnlyTheChapterThatUsesIt) {
    AddFile("boards/Notes.yaml", "columns: [\n");
    AddFile("boards/Run1_Chapter2.yaml", world->Files().Read("boards/Run1_Chapter2.yaml") + "rows: {\n");
    OpenTitle(1, 1);
    ASSERT_TRUE(Reaches("Run"));
    Wait(1);
    EXPECT_EQ(log.Count(">> SETTED board: Run1_Chapter1"), 1);
    EXPECT_EQ(log.Count("boards/Notes.yaml:2: "), 1) << "said once, as it is loaded";
    EXPECT_EQ(log.Count("boards/Run1_Chapter2.yaml:"), 1);

    OpenTitle(1, 2);
    ASSERT_TRUE(Reaches("Run"));
    Wait(1);
    // The same board was merely noted in the log while chapter 1 was played. Now that its own
    // chapter needs it, it becomes an error, yet the chapter opens with its scenery and does not
    // fall back to the menu.
    EXPECT_TRUE(log.TakeError("boards/Run1_Chapter2.yaml:"));
    EXPECT_TRUE(log.TakeError("BoardConfiguration non assegnata!"));
    EXPECT_FALSE(IsLoaded("MainMenu"));
    EXPECT_EQ(Scenes().Active()->Name(), "Forest");
    // The run scene has been loaded a second time, but the stray file is not reported again.
    EXPECT_EQ(log.Count("boards/Notes.yaml:2: "), 1);
}

TEST_F(ChapterFlowTest, AnExitSavesTheNextChapterOnceWithThePointsEarned) {
    SetLayout({{Ahead, "card11"}}, "Run1_Chapter2");
    StartChapter(1, 2);
    Hud().UpdateStatsFromUI(7, 3, 3);
    Play(Ahead);
    // The exit has already ended the chapter. Neither another tap nor a direct call may end it
    // again, or the saved chapter would move on past 1.3.
    TapCard(Ahead);
    Loop().HandleChapterEnd();

    EXPECT_TRUE(Reaches("ChapterTitleScene"));
    EXPECT_EQ(SavedProgress(), "1.3 T7");
    EXPECT_EQ(log.Count("Cliccata carta"), 1);
}

TEST_F(ChapterFlowTest, TheFirstRunEndsAtAnExitOrInTheWolfsBlow) {
    SetLayout({{{6, 7}, "card11"}, {{5, 8}, "card4#dialogue20"}}, "Run1_Chapter4");
    StartChapter(1, 4);
    Play({5, 8});
    Wait(2.1f);
    EXPECT_TRUE(Interface().specialDeathPanel->IsActiveSelf());
    EXPECT_EQ(ports.audio->TimesPlayed("game_over"), 1);
    EXPECT_FALSE(Board().IsClickOnBoardEnabled());

    StartChapter(1, 4);
    Hud().UpdateStatsFromUI(7, 3, 3);
    Play({6, 7});
    EXPECT_TRUE(IsLoaded("MainMenu"));
    // The 7 points set above are not carried over the end of a run: the next one starts with 3,
    // unlike the step from chapter to chapter.
    EXPECT_EQ(SavedProgress(), "2.1 T3");
}

TEST_F(ChapterFlowTest, MeetingTheWolfOpensTheLastDoorWhichLeadsToTheThanks) {
    const Cell wolf{8, 4}, door{8, 3};
    SetLayout({{{5, 4}, "card36#Reveal"},
               {{6, 4}, "card36#Reveal"},
               {{7, 4}, "card36#Reveal"},
               {wolf, "card35#dialogue45"},
               {door, "trasforma_in_porta"}},
              "Run2_Chapter5");
    StartChapter(2, 5);
    // From the start in row 4 the pawn needs these three cards to stand next to the wolf in row 8.
    for (const int row : {5, 6, 7}) Play({row, 4});
    EXPECT_FALSE(Card(door).Object().IsActiveSelf());

    TapCard(wolf);
    SkipOverlay();
    // The dialogue is over but its outcome is not yet, and the board stays locked until the door
    // has been turned into its new card.
    EXPECT_EQ(Loop().Awaited(), Awaiting::Outcome);
    EXPECT_FALSE(Board().IsClickOnBoardEnabled());
    Settle();
    EXPECT_EQ(Card(door).cardType, "card31#Reveal");
    EXPECT_TRUE(Card(door).isReveled);

    Hud().UpdateStatsFromUI(7, 3, 3);
    Play(door);
    Wait(1);
    Tap(Loop().thanksPanelButton);
    // The second tap must do nothing; the message is counted once below.
    Tap(Loop().thanksPanelButton);
    EXPECT_TRUE(Reaches("MainMenu"));
    EXPECT_EQ(log.Count("Thanks panel button clicked"), 1);
    // There is no later chapter to go on to, so the saved one stays 2.5, with the points set back
    // to 3.
    EXPECT_EQ(SavedProgress(), "2.5 T3");
}

TEST_F(ChapterFlowTest, BeatingBothInkblotsWithoutOpeningTheirPathIsADeadlock) {
    SetLayout({{StageLeft, "card33#dialogue41#Reveal"}, {StageRight, "card33#Reveal"}, {{2, 2}, "card17#Hidden#B#1"}},
              "Run2_Chapter5");
    // The first inkblot is always beaten with 'T', and the second decides. 'T' has to come last,
    // because the checks after the loop need the deadlock panel it leaves open.
    for (const char approach : {'C', 'T'}) {
        StartChapter(2, 5);
        Play(StageLeft, 'T');
        EXPECT_TRUE(Loop().TakesTaps());
        Play(StageRight, approach);
        EXPECT_EQ(Loop().deadLockChecker->deadLockPanelUI->IsActiveSelf(), approach != 'C');
    }
    EXPECT_FALSE(Board().IsClickOnBoardEnabled());

    Wait(1);
    Tap(Object("DeadLockPanel/Page/Button"));
    EXPECT_TRUE(Reaches("ChapterTitleScene"));
    EXPECT_EQ(PlayerPrefsManager::GetCurrentChapter(), 5);
    // The restart keeps the chapter but not what was won in it, so the outcome of the beaten card
    // is absent from the settings.
    EXPECT_EQ(ports.settingsFile->Saved("card33_outcome_T"), "(missing)");
}

TEST_F(ChapterFlowTest, TheDeadlockRestartLoadsAtOnceWithoutItsCover) {
    for (const bool covered : {true, false}) {
        SCOPED_TRACE(covered);
        Restart();
        StartBoard({{Ahead, "card7"}});
        DeadLockChecker& checker = *Loop().deadLockChecker;
        // Taking the fade away leaves nothing to wait for. The error is logged and the title is
        // there within 0.1 s; with the cover it must not be there yet.
        if (!covered) checker.blackPanelFade = nullptr;
        checker.ShowDeadLockPanel();
        Wait(1);
        Tap(Object("DeadLockPanel/Page/Button"));
        Wait(0.1f);
        EXPECT_EQ(log.TakeError("blackPanel or blackPanelFade not set!"), !covered);
        EXPECT_EQ(IsLoaded("ChapterTitleScene"), !covered);
        EXPECT_TRUE(Reaches("ChapterTitleScene"));
    }
}

TEST_F(ChapterFlowTest, NoOtherChapterHasADeadlock) {
    // The same two cards beaten the same way as in the last chapter, but on the test board, where
    // play goes on.
    StartBoard({{Left, "card33#dialogue41#Reveal"}, {Right, "card33#Reveal"}});
    Play(Left, 'T');
    Play(Right, 'T');
    EXPECT_TRUE(Loop().TakesTaps());
}

TEST_F(ChapterFlowTest, AForcedGameOverComesAtTheEndOfTheNextCard) {
    StartBoard({{Ahead, "card7#Reveal"}});
    // Set by hand, so no dialogue is needed. The card is still played to its end and marked as
    // visited before the ordinary death panel opens.
    Loop().forceGameOverAfterDialogue20 = true;
    Play(Ahead);
    Wait(2.1f);
    EXPECT_TRUE(Card(Ahead).isVisited);
    EXPECT_TRUE(Interface().deathPanel->IsActiveSelf());
}

}  // namespace
