/*
 * Checks the board files cell by cell, and then each chapter of the story against the board named
 * after it. ReadBoard lays a file out as a grid of nine by nine and splits the cells into pieces.
 * CheckCell judges the pieces and passes the cards to CheckRole and CheckEffect, which look on the
 * same board for the keys, paths and targets that a card relies on. CheckChapter comes last and
 * needs a full grid, because it addresses cells by row and column.
 */
#include <algorithm>
#include <cmath>

#include "Content/ContentCheck.h"
#include "Engine/Core/World.h"
#include "Engine/Engine.h"
#include "Engine/Math/Numbers.h"
#include "Engine/Scenes/SceneList.h"
#include "Engine/Unicode/Unicode.h"
#include "Scripts/Board/BoardConfiguration.h"
#include "Scripts/Board/BoardManager.h"
#include "Scripts/Card/CardTypeString.h"
#include "Scripts/Overlay/NumberedRows.h"
#include "Scripts/Runs/ChapterSceneInitializer.h"

using namespace Engine;
using namespace CardTypeString;

namespace {

constexpr int Side = 9;
// The x and z of row 0, column 0; z falls as the row number grows.
constexpr Vec2 FirstCell{-12, 4.55f};
constexpr std::string_view Gap = "EmptyNavigable";
constexpr std::string_view EndGameCard = "trasforma_in_porta";
constexpr std::string_view LastMeeting = "card35#dialogue45";
constexpr int EndGameRow = 8;
constexpr int EndGameColumn = 3;

// What a chapter starts with: the pieces shown at its opening and the pawn's cell.
struct Opening {
    std::string pieces;
    int row = 0;
    int column = 0;
};

// Lets the game's own initializer place the pawn in a scene made of one object, instead of
// repeating its positions here. As a side effect the stored run and chapter change and the scene
// "Opening" is loaded.
Opening OpeningOf(Chapter chapter) {
    // Stored before Init, since nothing in the small scene says which chapter to set up.
    PlayerPrefsManager::SetCurrentRun(chapter.run);
    PlayerPrefsManager::SetCurrentChapter(chapter.number);
    World::Current().Files().Put(SceneList::Files.PathOf("Opening"),
                                 "- {name: Pawn, ChapterSceneInitializer: {player: ., pawn: .}}");
    Scenes().LoadNow("Opening");
    const auto initializer = Scenes().AllRoots()[0]->Get<ChapterSceneInitializer>();
    initializer->Init();
    const Vec3 start = initializer->GetTransform().Position();
    // Rounded, not cut off: a float position that comes out at 2.9999 columns means column 3, not
    // 2.
    return {initializer->initialCard, static_cast<int>(std::lround((FirstCell.y - start.z) / BoardManager::RowSpacing)),
            static_cast<int>(std::lround((start.x - FirstCell.x) / BoardManager::ColumnSpacing))};
}

}  // namespace

// One cell of a board file. The first piece is the card it starts with; in a hidden or changing
// cell the second is the tag and the third a name.
struct ContentCheck::BoardCell {
    // Gives an empty text past the end, so that short cells can be asked for a tag or a name
    // without a check.
    std::string Piece(std::size_t index) const { return index < pieces.size() ? pieces[index] : ""; }
    // Needs at least one piece even in an empty cell, because CountId asks all of them.
    std::string Id() const { return pieces[0]; }
    bool Is(std::string_view tag) const { return Piece(1) == tag; }
    bool Changes() const { return Is(Mutable) || Is(Generated); }
    // Of a hidden cell its path; of one that changes, the name that effects know it by.
    std::string Name() const { return Piece(2); }
    // Empty for a hidden cell, whose fourth piece is not a card.
    std::string NewId() const { return Changes() ? Piece(3) : ""; }

    std::string text;
    std::vector<std::string> pieces;
    std::string place;
    int row = 0;
    int column = 0;
};

struct ContentCheck::Board {
    // Row 8, column 3 is cell 8 * 9 + 3 = 75.
    const BoardCell& At(int row, int column) const { return cells.at(row * Side + column); }
    // Counts the cards that cells start with; one that a cell merely turns into is not found.
    auto CountId(const std::string& id) const { return std::ranges::count(cells, id, &BoardCell::Id); }
    auto CountNamed(std::string_view tag, const std::string& name) const {
        return std::ranges::count_if(cells, [&](const BoardCell& cell) { return cell.Is(tag) && cell.Name() == name; });
    }
    bool Holds(std::string_view text) const { return std::ranges::count(cells, text, &BoardCell::text) > 0; }

    std::string path;
    std::vector<BoardCell> cells;
};

void ContentCheck::CheckBoards() {
    std::map<std::string, Board> boards;
    for (const std::string& name : Assets().Expand(BoardConfiguration::Files, "*")) {
        // The reference stays valid while more boards are added, as a std::map does not move its
        // entries.
        const Board& board = boards[name] = ReadBoard(name);
        for (const BoardCell& cell : board.cells) CheckCell(board, cell);
    }
    for (const Chapter chapter : Story()) {
        const std::string name = fmt::format("Run{}_Chapter{}", chapter.run, chapter.number);
        Require(boards.contains(name), BoardConfiguration::Files.PathOf(name), "missing");
        // For a board that was just reported as missing, the lookup adds an empty one, which this
        // size test then passes over.
        if (boards[name].cells.size() == Side * Side) CheckChapter(boards[name], chapter);
    }
}

ContentCheck::Board ContentCheck::ReadBoard(const std::string& name) {
    Board board{BoardConfiguration::Files.PathOf(name), {}};
    if (const Node* list = Assets().Parsed(board.path).root.Find("cardTypes")) {
        for (int index = 0; const Node& item : list->items) {
            // The list runs row by row: item 12, counted from 0, is row 1, column 3.
            const auto [row, column] = std::div(index++, Side);
            const std::string place = fmt::format("{}:{}: row {}, column {}", board.path, item.line, row, column);
            board.cells.push_back({item.text, Split(item.text), place, row, column});
        }
    }
    Require(board.cells.size() == Side * Side, board.path, "{} cells do not fill the grid", board.cells.size());
    return board;
}

// An unknown card has an empty type, so the comparisons with a type name simply fail.
std::string ContentCheck::TypeOf(const std::string& cardId) const {
    const Row* card = cards.en.Find(cardId);
    return card ? (*card)["type"] : "";
}

void ContentCheck::CheckPieces(const std::string& place, const std::vector<std::string>& pieces) {
    for (const std::string& piece : pieces) {
        const TextTable& table = piece.starts_with(DialoguePrefix) ? dialogues.en : tutorials.en;
        // Looks for the first numbered row of a dialogue or tutorial; Reveal is a word of its own
        // and has no rows.
        Require(piece == Reveal || table.Find(NumberedRows::Key(piece, 1)), place, "there is no {}", piece);
    }
}

void ContentCheck::CheckCell(const Board& board, const BoardCell& cell) {
    // A bare Exit passes here and is refused in CheckChapter.
    if (cell.text.empty() || cell.text == Gap || cell.text == EndGameCard || cell.text == "Exit") return;

    if (cell.Is(Hidden) || cell.Changes()) {
        Require(cell.pieces.size() == 4, cell.place, "a {} cell has four pieces", cell.Piece(1));
        // The cell counts as its own twin, hence exactly 1 below. Changing cells clash when tag
        // and name agree; hidden ones may share the name of their path and clash only when the
        // fourth piece agrees too.
        const auto isTwin = [&](const BoardCell& other) {
            return other.Is(cell.Piece(1)) && other.Name() == cell.Name() &&
                   (cell.Changes() || other.Piece(3) == cell.Piece(3));
        };
        Require(std::ranges::count_if(board.cells, isTwin) == 1, cell.place, "another cell takes its place in {}",
                cell.Name());
    } else {
        CheckPieces(cell.place, {cell.pieces.begin() + 1, cell.pieces.end()});
    }

    // A changing cell holds two cards in turn, and both have to exist and suit the cell.
    for (const std::string& id : cell.Changes() ? std::vector{cell.Id(), cell.NewId()} : std::vector{cell.Id()}) {
        const Row* card = cards.en.Find(id);
        Require(card, cell.place, "there is no card {}", id);
        if (card) CheckRole(board, cell, *card);
    }
}

// Of a card that the cell holds, or comes to hold.
void ContentCheck::CheckRole(const Board& board, const BoardCell& cell, const Row& card) {
    const std::string type = card["type"];
    if (const std::string key = card["doorkey"]; !key.empty()) {
        Require(board.CountId(key) > 0, cell.place, "the key {} of {} is not on this board", key, card.key);
    }
    if (type == "Key") {
        Require(!cell.Changes(), cell.place, "a key is a plain or a hidden card");
        // At most one, not exactly one: a key that a cell turns into is not counted here and has
        // been reported by the rule above.
        Require(board.CountId(card.key) <= 1, cell.place, "the key {} is on this board twice", card.key);
    } else if (type == "Door") {
        // A door's own id doubles as the name of the hidden path that belongs to it.
        Require(board.CountNamed(Hidden, card.key) > 0, cell.place, "no hidden path is named {}", card.key);
    } else if (type == "Exit") {
        // An exit may be what a mutable cell turns into, but not the card it starts with.
        const bool stopsAtItsTag = cell.Is(Hidden) || (cell.Is(Mutable) && card.key == cell.Id());
        Require(!stopsAtItsTag, cell.place, "a hidden or mutable exit never ends the chapter");
    } else if (type == "Enemy") {
        Require(!cell.Is(Mutable) || card.key != cell.Id(), cell.place, "an enemy is never transformed");
        for (const std::string approach : Approaches) CheckEffect(board, cell, card, approach);
    }
}

void ContentCheck::CheckEffect(const Board& board, const BoardCell& cell, const Row& enemy,
                               const std::string& approach) {
    const std::string effect = enemy[approach + " effect"];
    const std::string parameter = enemy[approach + " parameter"];
    const std::string place = fmt::format("{}: {} of {}", cell.place, approach, enemy.key);
    // Effects that reach cells by name, each with the tag those cells must carry; a cell of that
    // name under another tag does not count.
    const std::map<std::string, std::string_view> tags{
        {"RevealHiddenCards", Hidden}, {"TrasformCard", Mutable}, {"GenerateCard", Generated}};

    if (const auto tag = tags.find(effect); tag != tags.end()) {
        Require(board.CountNamed(tag->second, parameter) > 0, place, "no {} cell is named {}", tag->second, parameter);
    } else if (effect == "RevealImportantCards") {
        for (const std::string& id : Unicode::Split(parameter, ';')) {
            // The test for an empty id is needed because CountId would find the empty cells, and a
            // stray semicolon would pass.
            Require(!id.empty() && board.CountId(id) > 0, place, "{} is not on this board", id);
        }
    } else if (effect == "BuffEnemyCards") {
        for (const std::string& entry : Unicode::Split(parameter, ';')) {
            const std::vector<std::string> parts = Split(entry);
            // Two entries are parted by a semicolon and each is split again, so "card33#2" gives
            // the id card33 and the number 2.
            Require(parts.size() == 2 && ParseInt(parts[1]), place, "{} is not an id, # and a number", entry);
            Require(TypeOf(parts[0]) == "Enemy" && board.CountId(parts[0]) == 1, place,
                    "{} is not an enemy that is on this board once", parts[0]);
        }
    } else {
        // An approach without any effect is allowed.
        Require(effect.empty(), place, "there is no effect {}", effect);
    }
}

void ContentCheck::CheckChapter(const Board& board, Chapter chapter) {
    const Opening opening = OpeningOf(chapter);
    const BoardCell& start = board.At(opening.row, opening.column);
    Require(start.text == Gap, start.place, "the pawn starts here, on {}", Gap);
    // Here all pieces are checked, as no card id stands in front of them.
    CheckPieces(start.place, Split(opening.pieces));

    // Start beyond opposite ends of the grid, so that the first card sets both corners.
    Vec2 least(Side);
    Vec2 most(-1);
    for (const BoardCell& cell : board.cells) {
        Require(cell.text != "Exit", cell.place, "a bare Exit never ends a chapter");
        Require(cell.text != EndGameCard || chapter == LastChapter, cell.place, "only the last chapter transforms it");
        if (cell.text.empty() || cell.text == Gap) continue;
        least = glm::min(least, Vec2(cell.row, cell.column));
        most = glm::max(most, Vec2(cell.row, cell.column));
    }
    // A second pass, because the rectangle around the cards is known only after the first.
    for (const BoardCell& cell : board.cells) {
        const Vec2 point(cell.row, cell.column);
        // A cell lies inside the rectangle when clamping leaves it where it is. With cards in rows
        // 2 to 5 and columns 1 to 4, an empty cell at row 3, column 2 is refused, while one at
        // column 6 is moved to 4 and so may be empty.
        Require(!cell.text.empty() || glm::clamp(point, least, most) != point, cell.place,
                "a gap among the cards is {}, or it walls the camera in", Gap);
    }

    if (chapter == EndOfFirstRun) {
        Require(board.Holds("card4#dialogue20"), board.path, "the first reading ends on card4#dialogue20");
    } else if (chapter == LastChapter) {
        CheckLastChapter(board);
    } else {
        const auto isExit = [&](const BoardCell& cell) {
            // A changing cell is judged by what it becomes, not by the card it starts with.
            return TypeOf(cell.Changes() ? cell.NewId() : cell.Id()) == "Exit";
        };
        Require(std::ranges::any_of(board.cells, isExit), board.path, "there is no exit");
    }
    if (chapter == Chapter{1, 2}) {
        Require(board.Holds("card30#dialogue7#Reveal#tutorial6"), board.path, "the enemy who teaches Fear is missing");
    }
}

void ContentCheck::CheckLastChapter(const Board& board) {
    const BoardCell& exit = board.At(EndGameRow, EndGameColumn);
    Require(exit.text == EndGameCard, exit.place, "the Run scene's endGameCard must be {}", EndGameCard);
    const auto meetsBesideIt = [&](const BoardCell& cell) {
        // Rows and columns apart must add up to 1, which rules out diagonals. Row 8 is the last,
        // so the places are row 7, column 3 and row 8, columns 2 and 4.
        return cell.text == LastMeeting && std::abs(cell.row - exit.row) + std::abs(cell.column - exit.column) == 1;
    };
    Require(std::ranges::any_of(board.cells, meetsBesideIt), exit.place, "{} is not its neighbour", LastMeeting);
    Require(TypeOf("card31") == "Exit", exit.place, "it becomes card31, which must be an exit");

    for (const char* enemy : {"card33#dialogue41#Reveal", "card33#Reveal"}) {
        // Compared with the whole text of a cell, so the same enemy with other pieces does not
        // count.
        Require(board.Holds(enemy), board.path, "the deadlock rule needs {}", enemy);
    }
    if (const Row* enemy = cards.en.Find("card33")) {
        const auto opensThePath = [&](const std::string& approach) {
            return (*enemy)[approach + " effect"] == "RevealHiddenCards" && (*enemy)[approach + " parameter"] == "B";
        };
        // Exactly one: none would leave path B closed to this enemy, and a second approach that
        // opens it breaks the rule as well.
        Require(std::ranges::count_if(Approaches, opensThePath) == 1, enemy->place, "one approach must open path B");
    }
}
