/*
 * Finds the run loop under the scene roots and goes through its board to read or tap cards. Both
 * entry points look the loop up afresh and keep nothing between calls. Reading runs no frames,
 * while a tap turns a cell into a screen point and plays a press and a release there.
 */
#include "playtest/ChapterDriver.h"

#include <stdexcept>

#include "Engine/Scenes/SceneList.h"
#include "Scripts/Board/BoardManager.h"
#include "Scripts/Card/CardController.h"
#include "Scripts/Card/CardEnemyInfoSetter.h"
#include "Scripts/Runs/RunManager.h"
#include "Scripts/UIManager/UIPlayerManager.h"
#include "playtest/Driver.h"

namespace Playtest {
namespace {

Ref<RunManager> FindRunLoop() {
    for (const SceneObject* root : Engine::Scenes().AllRoots()) {
        if (auto loop = root->GetInChildren<RunManager>()) return loop;
    }
    return nullptr;
}

// Strength is read only for an enemy, so cardEnemyInfoSetter is not touched on other cards.
// onScreen comes from the same test that TapCard makes, but it ignores active, and a tap needs
// both.
CardState StateOf(const CardController& card, int row, int column) {
    return {.row = row,
            .column = column,
            .type = card.cardType,
            .active = card.Object().IsActiveInScene(),
            .clickable = card.isClickable,
            .revealed = card.isReveled,
            .visited = card.isVisited,
            .strength = card.isEnemy ? std::optional(card.cardEnemyInfoSetter->strenghtValue) : std::nullopt,
            .onScreen = ScreenPointOf(card.Object()).has_value()};
}

}  // namespace

void TapCard(int row, int column) {
    const auto loop = FindRunLoop();
    if (!loop) throw std::invalid_argument("no chapter is being played");
    const auto refuse = [&](std::string_view why) {
        return std::invalid_argument(fmt::format("the card in row {}, column {} {}", row, column, why));
    };
    // The refusals below come before any frame runs, so a refused tap leaves the world as it was.
    // isClickable is not among them: the press is sent all the same.
    const auto card = loop->boardManager->CardAt(row, column);
    if (!card) throw refuse("does not exist");
    if (!card->Object().IsActiveInScene()) throw refuse("is inactive");
    const auto point = ScreenPointOf(card->Object());
    if (!point) throw refuse("is off the screen");
    TapAt(*point);
}

std::optional<ChapterState> GetChapterState() {
    const auto loop = FindRunLoop();
    if (!loop) return {};
    const BoardManager& board = *loop->boardManager;
    const UIPlayerManager& hud = *loop->uiPlayerManager;
    const auto [pawnRow, pawnColumn] = board.PawnCell();

    ChapterState state;
    // Filled by position, so the order must stay that of the fields in PlayerState.
    state.player = {hud.GetCurrentPS(), hud.GetCurrentPF(), hud.cPoints, hud.fPoints, hud.tPoints, pawnRow, pawnColumn};
    state.boardTaps = loop->TakesTaps();
    for (int row = 0; row < board.RowCount(); ++row) {
        for (int column = 0; column < board.ColumnCount(row); ++column) {
            if (const auto card = board.CardAt(row, column)) state.cards.push_back(StateOf(*card, row, column));
        }
    }
    return state;
}

}  // namespace Playtest
