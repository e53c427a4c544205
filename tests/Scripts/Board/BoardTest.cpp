/*
 * Plays chapters on small boards and checks how cards are laid out, how the pawn and the camera
 * move, and which presses count as taps or drags. A test maps cells to card strings, starts the
 * chapter through the shared fixture, and then taps, drags or plays cards while game time
 * advances. Many expected positions follow from one grid: x is 3 * (column - 4) and z is 4.55 - 4
 * * row, with the pawn starting in row 0, column 4. Bad content is expected to be logged, and the
 * log is checked along with the board.
 */
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Label.h"
#include "Engine/Ui/UiQueries.h"
#include "Scripts/Camera/CameraDragController.h"
#include "Scripts/Camera/CameraMovementController.h"
#include "Scripts/Card/CardEnemyInfoSetter.h"
#include "Scripts/PlayerPrefsManager.h"
#include "Scripts/Runs/Chapter.h"
#include "Scripts/UIManager/UIBarController.h"
#include "Scripts/UIPauseMenu/UIPauseMenuManager.h"
#include "Support/ChapterTest.h"

using namespace Engine;
using testing::ElementsAre;
using testing::Key;
using Awaiting = RunManager::Awaiting;

namespace {

class BoardTest : public ChapterTest {
public:
    static std::string FaceOf(Cell cell) { return Card(cell).cardImageMeshRenderer->SharedMaterial()->Name(); }
    static CameraDragController& Dragged() { return *CameraDragController::Instance; }
    // Local position, so it holds the drag alone, measured from what the camera rig hangs on. Zero
    // means that the view has not been dragged or has been brought back.
    static Vec3 CameraOffset() { return Dragged().GetTransform().LocalPosition(); }

    // From a tap until the pawn has arrived.
    double SecondsToReach(Cell cell) {
        // The clock starts after the tap has returned and stops when the loop awaits the reveal.
        // Settling comes after the measurement, so that it does not count.
        TapCard(cell);
        const double start = Time::Now();
        WaitFor(Awaiting::Reveal);
        const double seconds = Time::Now() - start;
        Settle();
        return seconds;
    }

    // Half of the 1080 x 1920 screen, where the tests start drags that should meet no graphic.
    static constexpr Vec2 Middle{540, 960};
};

TEST_F(BoardTest, EachFormOfCellIsLaidOut) {
    StartBoard({{{2, 0}, ""},
                {{2, 2}, "card15#Hidden#B#2"},
                {{2, 3}, "card16#Hidden#B#10"},
                {{2, 4}, "card10#Mutable#picnic#card16"},
                {{2, 5}, "card15#Generated#nest#card14"},
                {{2, 6}, "dialogue2#card17"},
                {{3, 0}, "card14#Reveal"}});

    // Neither an empty string nor a cell left out of the map gives a card, but they differ for the
    // camera. Column 0 is forbidden, at x = 3 * (0 - 4) = -12, while column 1, at -9, is missing
    // from the list. The other two entries are the hidden cards in columns 2 and 3.
    EXPECT_FALSE(Board().CardAt(2, 0));
    EXPECT_FALSE(Board().CardAt(2, 1));
    EXPECT_THAT(Board().GetForbiddenPositions(),
                ElementsAre(IsNear(Vec3(-12, 0.14f, -3.45f)), IsNear(Vec3(-6, 0.14f, -3.45f)),
                            IsNear(Vec3(-3, 0.14f, -3.45f))));
    // Half of the whole grid: 9 columns of 3 make 27 wide, and 9 rows of 4 make 36 deep.
    EXPECT_THAT(Board().GetBoardBounds().extents, IsNear(Vec3(13.5f, 0.5f, 18)));

    // The steps of a path are keyed by text, so "10" sorts before "2".
    EXPECT_THAT(Board().hiddenCardsByPath["B"], ElementsAre(Key("10"), Key("2")));
    EXPECT_FALSE(Card({2, 2}).Object().IsActiveSelf());
    // What is stored is the kind of the card named last, here card16, and not its id. Until the
    // change the cell shows its first card, card10.
    EXPECT_EQ(Board().mutableCardsById["picnic"].newCardType, "Item");
    EXPECT_EQ(FaceOf({2, 4}), "card10");
    EXPECT_EQ(Board().GeneratedCardsById["nest"].newCardType, "Enemy");
    EXPECT_FALSE(Card({2, 5}).Object().IsActiveSelf());

    // A card behind a dialogue keeps its face blank but already answers to its own id. Although
    // card17 is a key, it is not counted among the board's keys while it lies behind the dialogue.
    EXPECT_EQ(FaceOf({2, 6}), "blank");
    EXPECT_EQ(Card({2, 6}).GetCardObjectNameId(), "card17");
    EXPECT_TRUE(Board().keys.empty());
    EXPECT_EQ(Card({3, 0}).cardEnemyInfoSetter->strenghtValueTxt->text, "11");
}

TEST_F(BoardTest, BadContentIsLoggedAndNeverLocksTheGame) {
    SetCardText("card14", "strenght", "mighty");
    SetCardText("card9", "type", "Riddle");
    // The strings fill the cells row by row, nine to a row. The last of the 14 has index 13 = 1 *
    // 9 + 4, which is the cell ahead of the pawn; the cells after it get no string.
    AddFile("boards/Test.yaml",
            R"(cardTypes: [card14, card10#Generated, "", card10#Mutable#x, EmptyNavigable, card9, "", "", "",
                           "", "", "", "", card7#nonsense#Reveal])");
    StartChapter(0, 0);

    EXPECT_TRUE(log.TakeError("card14 is not an integer"));
    EXPECT_TRUE(log.TakeError("carta Generated ''. Dati incompleti."));
    EXPECT_TRUE(log.TakeError("carta Mutable 'x'. Dati incompleti."));
    EXPECT_TRUE(log.TakeError("14 card types for 81 cells"));
    // A strength that cannot be read as a number becomes 0, and the card is still laid out.
    EXPECT_EQ(Card({0, 0}).cardEnemyInfoSetter->strenghtValue, 0);
    EXPECT_FALSE(Card(Right).Object().IsActiveSelf());
    EXPECT_FALSE(Board().CardAt(1, 5));

    // A card of an unknown type must give control back after the tap. Were dragging left off or
    // the loop left waiting, the card ahead could not be played next.
    TapCard(Left);
    EXPECT_EQ(log.Count("cardObjectTye: Riddle"), 1);
    EXPECT_TRUE(Dragged().canDrag);
    Play(Ahead);
    EXPECT_TRUE(Card(Ahead).isVisited);
    // One reveal at the start and one after the card ahead. The tap on the unknown type adds none.
    EXPECT_EQ(log.Count("PROCESS>> Reveal"), 2);
}

TEST_F(BoardTest, ABoardThatDoesNotMatchItsLayoutIsLoggedAndLaidOutAnyway) {
    const struct {
        const char* what;
        std::function<void(BoardManager&)> change;
        std::vector<std::string> errors;
        // Where the layout holds the card ahead of the pawn.
        Cell ahead;
    } cases[] = {
        {"a row left out",
         [](BoardManager& board) { board.rowContainers.pop_back(); },
         {"Il numero di file assegnate (8) non corrisponde al numero di righe (9)!",
          "Il numero totale di carte trovate (72) non corrisponde al numero atteso (81)!",
          "boards/Test.yaml has 81 card types for 72 cells."},
         Ahead},
        // It takes a string, so every card after it gets the next one.
        {"an object that is no card at the end of the first row",
         [](BoardManager&) { SceneObject::Create("Stray", &Object("Row0")); },
         {"Il GameObject Stray nella fila Row0 non ha un componente Card!",
          "Il numero totale di carte trovate (82) non corrisponde al numero atteso (81)!",
          "boards/Test.yaml has 81 card types for 82 cells."},
         {Ahead.row, Ahead.column + 1}},
    };
    for (const auto& [what, change, errors, ahead] : cases) {
        SCOPED_TRACE(what);
        Restart();
        // Messages outlive a restart, so without this the counts below would add up over the
        // cases.
        log.messages.clear();
        // With the stray object in row 0, the nine cards take strings 0 to 8 and the stray takes
        // 9. The card ahead is then dealt string 14 and no longer 13, so the layout holds it one
        // column further on.
        SetLayout({{ahead, "card7"}});
        LoadApplication();
        PlayerPrefsManager::SetCurrentRun(0);
        PlayerPrefsManager::SetCurrentChapter(0);
        ASSERT_TRUE(Scenes().LoadNow("Run"));
        // Has to fall between loading and the first step: the objects exist by now, but the board
        // has not yet counted its rows and cards. That is why the chapter is started by hand here.
        change(Board());
        Step();
        Settle();

        for (const auto& error : errors) EXPECT_TRUE(log.TakeError(error)) << error;
        EXPECT_EQ(log.Count("boards/Test.yaml lays out 9 rows of 9 cells"), 1);
        EXPECT_EQ(Card(Ahead).cardType, "card7");
        Play(Ahead);
        EXPECT_EQ(PawnCell(), Ahead);
    }
}

// Each names the file it looked for; the chapter is still set up, as far as its layout allows.
TEST_F(BoardTest, ABoardThatIsMissingOfTheWrongSizeOrUnreadableIsNamed) {
    // The card ahead of the pawn and navigable gaps, on one line.
    const auto cardTypes = [](int count) {
        // Index 13 is row 1, column 4 on a board nine cells wide. The comma left before the
        // closing bracket adds no entry in YAML, so the list holds exactly count strings.
        std::string line = "cardTypes: [";
        for (int cell = 0; cell < count; ++cell) line += cell == 13 ? "card7, " : "EmptyNavigable, ";
        return line + "]";
    };
    const struct {
        const char* what;
        Chapter chapter;
        std::string file;
        std::vector<std::string> errors;
        std::string warning;
    } cases[] = {
        {"missing",
         {3, 1},
         "",
         {"BoardConfiguration not found!", "BoardConfiguration non assegnata!"},
         "there is no file boards/Run3_Chapter1.yaml, so the chapter has no board"},
        {"of the wrong size",
         {0, 0},
         "rows: 8\ncolumns: 8\n" + cardTypes(64) + "\n",
         {"Il numero di file assegnate (9) non corrisponde al numero di righe (8)!",
          "Il numero totale di carte trovate (81) non corrisponde al numero atteso (64)!",
          "boards/Test.yaml has 64 card types for 81 cells."},
         "boards/Test.yaml lays out 8 rows of 8 cells"},
        {"with more card types than cells",
         {0, 0},
         cardTypes(82) + "\n",
         {"boards/Test.yaml has 82 card types for 81 cells."},
         ""},
        {"with line ends of CR alone",
         {0, 0},
         "rows: 9\rcolumns: 9\r" + cardTypes(81) + "\r",
         {"boards/Test.yaml ends its lines in a carriage return alone, not in LF or CRLF, so the chapter has no board",
          "BoardConfiguration non assegnata!"},
         ""},
    };
    for (const auto& [what, chapter, file, errors, warning] : cases) {
        SCOPED_TRACE(what);
        Restart();
        log.messages.clear();
        // An empty text stands for a case that adds no file, just as an empty warning below means
        // that none is looked for.
        if (!file.empty()) AddFile("boards/Test.yaml", file);
        StartChapter(chapter.run, chapter.number);
        for (const auto& error : errors) EXPECT_TRUE(log.TakeError(error)) << error;
        if (!warning.empty()) {
            EXPECT_EQ(log.Count(warning), 1) << warning;
        }
        // The expected errors have been taken out one by one, so whatever is left was not foreseen
        // by the case.
        EXPECT_TRUE(log.errors.empty());
        EXPECT_EQ(log.Count("0 card types"), 0);
        // Even without a board the pause button is there, so the player is not stuck in the
        // chapter.
        EXPECT_TRUE(Loop().pauseButton->IsActiveSelf());
    }
}

TEST_F(BoardTest, AKeyCountsOnceItIsCollected) {
    StartBoard({{Ahead, "card17"}, {{3, 3}, "card18"}});
    Play(Ahead);
    Board().CollectKey("card19");

    EXPECT_TRUE(Board().HasObtainedKey("card17"));
    EXPECT_FALSE(Board().HasObtainedKey("card18"));
    EXPECT_EQ(log.Count("Key card19 not found in the list."), 1);
    // The board holds two keys, so the second slot, index 1, is on although one key has been
    // collected. The unknown card19 does not add a third.
    EXPECT_TRUE(Hud().keySlots[1]->Object().IsActiveSelf());
    EXPECT_FALSE(Hud().keySlots[2]->Object().IsActiveSelf());
}

TEST_F(BoardTest, ARevealReachesTheActiveNeighboursOnly) {
    StartBoard({{Ahead, "card14"}, {Left, "Exit"}, {Right, "card7#Hidden#a#1"}, {{1, 5}, "card7"}});

    EXPECT_TRUE(Card(Ahead).isReveled);
    EXPECT_TRUE(Card(Ahead).glow->IsActiveInScene());
    EXPECT_TRUE(Card(Ahead).cardEnemyInfoSetter->statsHolder->IsActiveInScene());
    // The image's own up axis points up in the world, so the card lies face up.
    EXPECT_THAT(Card(Ahead).cardImageMeshRenderer->GetTransform().Rotation() * Vec3(0, 1, 0), IsNear(Vec3(0, 1, 0)));
    EXPECT_TRUE(Card(Left).isClickable);
    EXPECT_FALSE(Card(Left).isReveled);
    EXPECT_FALSE(Card(Right).isClickable);

    // Row 1, column 5 touches the start cell at a corner only, so it is no neighbour, and tapping
    // it selects nothing.
    TapCard({1, 5});
    EXPECT_FALSE(Board().currentClickedCard);
}

TEST_F(BoardTest, APressThatTravelsIsNoTapWhereverItEnds) {
    StartBoard({{Ahead, "card7"}});
    const auto wiggle = [](float pixels) {
        // Rounded to a whole pixel so that the distance travelled is exactly the one given. The
        // release is back at the starting point, so the farthest travel decides and not where the
        // press ends: 10 pixels still make a tap, 10.5 do not.
        const Vec2 point = glm::round(ScreenPointOf(Ahead));
        PressAt(point);
        MovePointerTo(point + Vec2(pixels, 0));
        ReleaseAt(point);
    };
    wiggle(10.5f);
    EXPECT_FALSE(Board().currentClickedCard);
    wiggle(10);
    EXPECT_TRUE(Board().currentClickedCard);
}

TEST_F(BoardTest, ThePawnWalksToANeighbourAndTeleportsElsewhere) {
    StartBoard({{Ahead, "card7#Reveal"}, {Left, "card7#Reveal"}});

    EXPECT_NEAR(SecondsToReach(Ahead), 1.7, 0.1);
    EXPECT_THAT(Board().playerPrefab->GetTransform().Position(), IsNear(Vec3(0, 0.24f, 0.55f)));
    // The pawn's front is its negative x axis. After walking one row on, it must point along
    // negative z, the way it went.
    EXPECT_THAT(Board().playerPrefab->GetTransform().Rotation() * Vec3(-1, 0, 0), IsNear(Vec3(0, 0, -1)));

    // The pawn now stands in row 1, column 4, and the target is row 0, column 5. The two meet at a
    // corner, so the pawn teleports, which takes a second longer than the step before.
    EXPECT_NEAR(SecondsToReach(Left), 2.7, 0.1);
    EXPECT_EQ(PawnCell(), Left);
    // Back at 0 after the teleport, so the pawn is whole again; the value is 1 while it is
    // dissolved.
    EXPECT_EQ(Board().rend->SharedMaterial()->GetFloat("_Dissolve"), 0);
    EXPECT_FALSE(Card(Left).glow->IsActiveSelf());
    EXPECT_EQ(Hud().GetCurrentPF(), 18);
}

TEST_F(BoardTest, AllFourNeighboursAreClearOfTheInterface) {
    const std::vector<Cell> neighbours{{2, 4}, {1, 3}, {1, 5}, Start};
    StartBoard({{Ahead, "card7#Reveal"}, {{2, 4}, "card7"}, {{1, 3}, "card7"}, {{1, 5}, "card7"}, {Start, "card7"}});
    Play(Ahead);
    for (const Vec2 size : {Vec2(1080, 1920), Vec2(1080, 2520), Vec2(1440, 1920)}) {
        world->screenSize = size;
        // The interface needs a step to be laid out for the new size before the cells are looked
        // for.
        Step();
        for (const Cell cell : neighbours) BringIntoView(cell);
        EXPECT_THAT(CameraOffset(), IsNear(Vec3(0))) << size.x << " x " << size.y;
    }
}

TEST_F(BoardTest, TheBoardFollowsTheFingerToItsEdgeAndATapBringsTheViewBack) {
    StartBoard({{Ahead, "card7"}});
    const Vec2 before = ScreenPointOf(Ahead);
    Drag(Middle, Middle + Vec2(100, -100));
    // Pixels the board moves for one pixel of the finger. Perspective makes the two directions
    // differ, so it is their geometric mean that should be about 1.
    const Vec2 pace = (ScreenPointOf(Ahead) - before) / Vec2(100, -100);
    EXPECT_THAT(std::sqrt(pace.x * pace.y), testing::FloatNear(1, 0.1f));
    EXPECT_GT(pace.x, 0);
    EXPECT_EQ(PawnCell(), Start);

    Drag(Middle, Middle + Vec2(-50, 600));
    // The near edge of the board: row 0 has its centre at 4.55, and half a row of 4 more makes
    // 6.55. The drag asks for more and is held there.
    EXPECT_NEAR(Dragged().GetTransform().Position().z, 6.55f, 1e-3f);
    // The sideways part is not held back: 100 - 50 = 50 pixels remain from the two drags.
    EXPECT_NEAR(CameraOffset().x, 50.f / 1080 * Dragged().dragSpeed, 1e-3f);

    TapCard(Ahead);
    // The offset is cleared at once, while the view takes time to glide back. The pawn has to wait
    // for that, so the loop goes through CameraReturn before Pawn.
    EXPECT_EQ(CameraOffset(), Vec3(0));
    EXPECT_EQ(Loop().Awaited(), Awaiting::CameraReturn);
    Wait(0.35f);
    EXPECT_EQ(Loop().Awaited(), Awaiting::Pawn);
    EXPECT_THAT(ScreenPointOf(Ahead), IsNear(before, 1));
}

TEST_F(BoardTest, ADragMovesTheBoardFromAnyGraphicThatTakesNoPressButNotFromAButton) {
    StartBoard({{Ahead, "card7"}});
    // The chapter's plate and name let the pointer through; the others are graphics that take no press.
    const std::tuple<const char*, const SceneObject*, bool> starts[]{
        {"PS bar", &Hud().ps->Object(), true},
        {"PF bar", &Hud().pf->Object(), true},
        {"chapter's name", Loop().chapterInfo->FindChild("Name").Get(), false},
        {"Chat box", Hud().chatBox.Get(), true},
        {"Trickery box", Hud().deceptionBox.Get(), true},
    };
    float way = 1;
    for (const auto& [name, object, isCovered] : starts) {
        SCOPED_TRACE(name);
        const Vec2 from = CenterOf(*object);
        ASSERT_EQ(bool(Ui::TopmostAt(from)), isCovered);
        const float before = CameraOffset().x;
        Drag(from, from + Vec2(100 * way, 0));
        EXPECT_NEAR(CameraOffset().x - before, 100 * way / 1080 * Dragged().dragSpeed, 1e-3f);
        // Every other drag goes back, so the board stays near its middle and no edge cuts a drag
        // short.
        way = -way;
    }

    const Vec3 before = CameraOffset();
    const Vec2 pause = CenterOf(*Loop().pauseButton);
    // The release is far from the button, so the press must count neither as a click on it nor as
    // a drag of the board.
    Drag(pause, pause + Vec2(-300, -300));
    EXPECT_EQ(CameraOffset(), before);
    EXPECT_FALSE(Interface().pauseMenuPanel->Object().IsActiveSelf());
    EXPECT_TRUE(Loop().TakesTaps());
}

TEST_F(BoardTest, ATapOnAGraphicThatTakesNoPressOpensNoCardUnderItButADragFromItMovesTheBoard) {
    // Cards all round, so that the board may be dragged far enough.
    std::map<Cell, std::string> cells;
    for (int row = 0; row < 4; ++row) {
        for (int column = 2; column < 8; ++column) cells[{row, column}] = "card7";
    }
    // The pawn's own cell is left as it was.
    cells.erase(Start);
    StartBoard(cells);
    for (const auto& [box, cell] : {std::pair{Hud().chatBox.Get(), Right}, std::pair{Hud().deceptionBox.Get(), Left}}) {
        SCOPED_TRACE(box->Path());
        ASSERT_TRUE(Card(cell).isClickable);
        // The board follows the finger, but not quite, for the view is in perspective.
        for (int drag = 0; drag < 8; ++drag) Drag(Middle, Middle + (CenterOf(*box) - ScreenPointOf(cell)) * 0.7f, 40);
        // Eight drags of 0.7 of the way left would leave 0.3 to the eighth power of it if the
        // board followed exactly, so 4 pixels allow for the perspective. The next check makes sure
        // that the box really covers the point.
        const Vec2 under = glm::round(ScreenPointOf(cell));
        ASSERT_THAT(under, IsNear(CenterOf(*box), 4));
        ASSERT_TRUE(Ui::TopmostAt(under));
        TapAt(under);
        // Gives a card that was wrongly opened the time to show itself.
        Wait(0.5f);
        EXPECT_FALSE(Board().currentClickedCard);
        EXPECT_TRUE(Loop().TakesTaps());

        const float before = CameraOffset().x;
        Drag(under, under + Vec2(100, 0));
        EXPECT_NEAR(CameraOffset().x - before, 100.f / 1080 * Dragged().dragSpeed, 1e-3f);
    }
    // Where no graphic covers it, the same card opens.
    BringIntoView(Ahead);
    ASSERT_FALSE(Ui::TopmostAt(ScreenPointOf(Ahead)));
    TapCard(Ahead);
    EXPECT_TRUE(Board().currentClickedCard);
}

TEST_F(BoardTest, TheCameraCannotEnterAForbiddenCellButCanLeaveOne) {
    StartBoard({{Left, ""}, {Ahead, "card39"}, {{2, 4}, "card7#Hidden#card39#1"}});
    Drag(Middle, Middle + Vec2(200, 0), 40);
    // The forbidden cell has its centre at x = 3 and is 3 wide, so it begins at 1.5. The camera
    // stops just short of that.
    EXPECT_NEAR(CameraOffset().x, 1.45f, 0.05f);

    Play(Ahead);
    Play({2, 4});
    // Playing card39 opened its hidden path, but the cell in row 2 still counts as forbidden. With
    // the pawn there the camera starts inside it, and dragging must not be blocked, or the view
    // would be stuck.
    ASSERT_TRUE(Dragged().IsForbidden(Dragged().GetTransform().Position()));
    Drag(Middle, Middle + Vec2(200, 0), 40);
    EXPECT_GT(CameraOffset().x, 2);
}

TEST_F(BoardTest, DraggingThatComesOnInMidPressDoesNotJump) {
    StartBoard({{Ahead, "card7"}});
    TapCard(Ahead);
    PressAt(Middle);
    MovePointerTo(Middle + Vec2(300, 0));
    Settle();
    // The 300 pixels were covered while the tapped card was being played, so they are dropped.
    // Once dragging is on again it counts from where the finger is, and the move to 310 is worth
    // 10.
    Step(2);
    EXPECT_EQ(CameraOffset(), Vec3(0));

    MovePointerTo(Middle + Vec2(310, 0));
    EXPECT_NEAR(CameraOffset().x, 10.f / 1080 * Dragged().dragSpeed, 1e-3f);
}

TEST_F(BoardTest, TheBoardCanBeToldToWalkFarToTeleportNearAndToHideACard) {
    const Cell far{4, 4}, beside{4, 5};
    StartBoard({{far, "card7"}, {beside, "card7"}});
    Board().DragPlayerOnCard(&Card(far).Object());
    Wait(1.8f);
    EXPECT_EQ(Board().currentCard.Get(), &Card(far));
    Board().TeleportPlayerOnCard(&Card(beside).Object());
    Wait(1.6f);
    // Caught in the middle of the teleport: at 1.6 s the pawn is wholly dissolved, and by 2.8 s it
    // stands on the new card.
    EXPECT_EQ(Board().rend->SharedMaterial()->GetFloat("_Dissolve"), 1);
    Wait(1.2f);
    EXPECT_EQ(Board().currentCard.Get(), &Card(beside));
    EXPECT_THAT(First<CameraMovementController>()->GetCurrentPosition(), IsNear(Vec3(3, 0.24f, -11.45f)));

    // The gaps before it in its row no longer count.
    Board().DeactiveCardInPosition(4, 0);
    // The position is an index among the cards left in the row, not a column. Columns 0 to 3 are
    // gaps, so index 0 of row 4 is the card in column 4.
    EXPECT_FALSE(Card(far).Object().IsActiveSelf());
}

TEST_F(BoardTest, TheCamerasOutlineShowsTheBoundsAndEachForbiddenCell) {
    StartBoard({{Left, ""}});
    const auto boxes = Dragged().Outline();
    // One box for the bounds and one for the single empty string. Cells left out of the layout add
    // none.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_TRUE(boxes[0].isWire);
    EXPECT_THAT(boxes[0].bounds.extents, IsNear(Vec3(13.5f, 0.01f, 18)));
    EXPECT_THAT(boxes[1].bounds.center, IsNear(Vec3(3, 0.15f, 4.55f)));
    EXPECT_THAT(boxes[1].bounds.extents, IsNear(Vec3(1.5f, 0.005f, 1.25f)));
}

TEST_F(BoardTest, ASecondDragControllerRemovesItselfAndOneWithoutABoardSwitchesOff) {
    LoadYaml("[{name: First, CameraDragController: {}}, {name: Second, CameraDragController: {}}]");
    Step(2);
    EXPECT_EQ(Dragged().Object().Name(), "First");
    EXPECT_FALSE(SceneObject::Find("Second"));
    EXPECT_FALSE(Dragged().IsEnabled());
    EXPECT_TRUE(log.TakeError("BoardManager not assigned."));
}

TEST_F(BoardTest, ACameraMoverWithoutItsBlackPanelSaysSoAndFadesAtOnce) {
    LoadYaml("[{name: Mover, CameraMovementController: {}}]");
    EXPECT_EQ(log.Count("BlackPanelFade is not assigned."), 1);
    auto& mover = Get<CameraMovementController>("Mover");
    // Without a panel there is nothing to wait for: the routine ends at its start, and no running
    // routine is handed back.
    EXPECT_FALSE(mover.StartRoutine(mover.FadeIn(0.5f)));
    EXPECT_FALSE(mover.StartRoutine(mover.FadeOut(0.5f)));
}

}  // namespace
