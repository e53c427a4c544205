/*
 * Plays story chapters from start to end by picking at random among the cells that can be entered,
 * and checks that each chapter ends where it must. One Dice made from the seed decides the saved
 * points, the path and the choices on the way. Explore sets up the world and then loops: OpenCells
 * lists what is possible, Visit carries one choice out, and the log is checked before the next
 * step.
 */
#include "Endurance/EnduranceTest.h"
#include "Endurance/Referee.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/UiQueries.h"
#include "Orvik/Localization/CardDeckManager.h"
#include "Scripts/DeadLockChecker.h"
#include "Scripts/UIChoice/UIChoiceCard.h"

using namespace Engine;

namespace {

// Far more than a board has cards, however often they are transformed.
constexpr int MostSteps = 200;

// Visits whatever it can reach, in any order and with any approach, and never runs out of PS or PF.
class ExplorerTest : public EnduranceTest {
public:
    static std::string TypeOf(Cell cell) {
        const std::string id = BoardManager::GetCardIdInDeck(Card(cell).cardType);
        // An empty type sends the cell down the ordinary path in Visit, through Play.
        return id.empty() ? "" : Board().GetCardDeckManager().GetCardDeck(id, "type");
    }

    static std::vector<Cell> OpenCells() {
        std::vector<Cell> cells;
        const BoardManager& board = Board();
        for (int row = 0; row < board.RowCount(); ++row) {
            for (int column = 0; column < board.ColumnCount(row); ++column) {
                const auto card = board.CardAt(row, column);
                if (!card || !card->Object().IsActiveInScene() || !card->isClickable || card->isVisited) continue;
                // An empty answer means that no key is missing. Explore asks for this list anew
                // before each step, since a visit changes what is open.
                if (MissingKeyFor(*card).empty()) cells.push_back({row, column});
            }
        }
        return cells;
    }

    void Visit(Cell cell, Dice& dice) {
        Hud().RestorePS();
        Hud().RestorePF();
        const std::string type = TypeOf(cell);
        // Only an enemy gets an approach, one of C, F and T. A Buff or a Shop needs an offer
        // tapped before the main button, so it is handled below.
        if (type != "Buff" && type != "Shop")
            return Play(cell, type == "Enemy" ? dice.AnyOf(std::string_view("CFT")) : 0);

        OpenCard(cell);
        Wait(4.5f);
        auto offers = Ui::ReachableButtons();
        std::erase_if(offers, [](const Ref<Button>& button) { return !button->Object().Get<UIChoiceCard>(); });
        if (offers.empty()) throw std::runtime_error("there is nothing to choose on " + Card(cell).cardType);
        Tap(dice.AnyOf(offers));
        Tap(Interface().mainButton);
        Settle();
    }

    void Explore(unsigned seed) {
        Dice dice(seed);
        const Chapter chapter = StoryChapters[seed % StoryChapters.size()];
        SCOPED_TRACE(fmt::format("chapter {}.{}", chapter.run, chapter.number));
        BeginRound(seed);
        SaveGameAt(chapter, dice);
        StartChapter(chapter.run, chapter.number);

        // Steps 0 to 199 may each visit a cell and step 200 fails, so a board that never ends
        // cannot loop for ever.
        for (int step = 0; Loop().Awaited() != RunManager::Awaiting::Nothing; ++step) {
            const std::vector<Cell> cells = OpenCells();
            ASSERT_FALSE(cells.empty()) << "there is nowhere left to go";
            ASSERT_LT(step, MostSteps);
            Visit(dice.AnyOf(cells), dice);
            RequireCleanLog();
        }

        if (chapter == LastChapter) {
            const bool isDeadLocked = Loop().deadLockChecker->deadLockPanelUI->IsActiveInScene();
            deadLocks += isDeadLocked;
            // Exactly one of the two panels may show: both or neither fails.
            EXPECT_NE(Loop().thanksPanel->IsActiveInScene(), isDeadLocked);
        } else if (chapter == EndOfFirstRun) {
            EXPECT_TRUE(WaitUntil([] { return Interface().specialDeathPanel->IsActiveInScene(); }));
        } else {
            EXPECT_EQ(Chapter::Saved(), (Chapter{chapter.run, chapter.number + 1}));
        }
    }

    int deadLocks = 0;
};

TEST_F(ExplorerTest, EveryWayThroughAChapterLeadsToItsEndOrToTheDeadlockPanel) {
    // Nine seeds in a row meet each chapter once: seed 9 gives index 0, chapter 1.1, and seed 13
    // gives index 4, chapter 2.1.
    const int chapters =
        Rounds{.shortForm = StoryChapters.size(), .longForm = 900}.Play([this](unsigned seed) { Explore(seed); });
    if (Rounds::AreAskedFor()) fmt::print("{} chapters explored, {} of them to the deadlock\n", chapters, deadLocks);
}

}  // namespace
