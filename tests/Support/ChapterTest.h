#pragma once

#include <compare>
#include <map>

#include "Scripts/Board/BoardManager.h"
#include "Scripts/Card/CardController.h"
#include "Scripts/Runs/RunManager.h"
#include "Scripts/UIManager/UIMainManager.h"
#include "Scripts/UIManager/UIPlayerManager.h"
#include "Support/Gestures.h"
#include "Support/WorldTest.h"

struct Cell {
    int row = 0;
    int column = 0;

    auto operator<=>(const Cell&) const = default;
    friend void PrintTo(const Cell& cell, std::ostream* out) { *out << cell.row << ", " << cell.column; }
};

// A test that plays the real Run scene through the pointer. A step that cannot be done throws, which ends the test.
class ChapterTest : public WorldTest {
public:
    // Where the pawn starts on a test board, and the three cells that are face up then.
    static constexpr Cell Start{0, 4};
    static constexpr Cell Ahead{1, 4};
    static constexpr Cell Left{0, 5};
    static constexpr Cell Right{0, 3};

    // Gives the world its tables and its audio player, unless it has them.
    static void LoadApplication();
    // Replaces the layout that this chapter will load; the other cells are navigable gaps. Run 0, chapter 0 is "Test".
    void SetLayout(const std::map<Cell, std::string>& cells, const std::string& name = "Test");
    // Changes one cell of the English card table.
    static void SetCardText(const std::string& id, const std::string& column, const std::string& text);

    // Loads the Run scene and runs its first frame.
    void LoadChapter(int run, int chapter);
    // These go on until the board takes the first tap.
    void StartChapter(int run, int chapter);
    void StartBoard(const std::map<Cell, std::string>& cells);

    // Lets time pass, passing every overlay, until the loop awaits a tap or has ended, or the scene is gone.
    void Settle();
    void WaitFor(RunManager::Awaiting awaited);
    // Presses the skip button of the overlay that is open or about to open, and waits until it has gone.
    void SkipOverlay();
    // How Settle gets past an overlay.
    virtual void PassOverlay() { SkipOverlay(); }
    Ref<Engine::Button> AwaitSkipButton();

    static Vec2 ScreenPointOf(Cell cell);
    // Drags the board if the card is off the screen or under the interface.
    static void BringIntoView(Cell cell);
    // Whether or not the game takes the tap.
    static void TapCard(Cell cell);
    // Taps a card and waits until its popup has faded in.
    void OpenCard(Cell cell);
    static void ChooseApproach(char approach);
    // Opens a card and presses the main button; an enemy needs the approach 'C', 'F' or 'T'.
    void Confirm(Cell cell, char approach = 0);
    // Plays a card other than a new buff or shop to its end, with or without a popup.
    void Play(Cell cell, char approach = 0);

    static RunManager& Loop() { return *First<RunManager>(); }
    static BoardManager& Board() { return *First<BoardManager>(); }
    static UIMainManager& Interface() { return *First<UIMainManager>(); }
    static UIPlayerManager& Hud() { return *First<UIPlayerManager>(); }
    static CardController& Card(Cell cell) { return *Board().CardAt(cell.row, cell.column); }
    static Cell PawnCell();
    static bool IsLoaded(std::string_view scene) { return bool(Engine::Scenes().Find(scene)); }

protected:
    void Require(const std::function<bool()>& condition, const std::string& what);
};
