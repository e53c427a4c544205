/*
 * Gathers broken content rules as lines of text in one list that all the checks share.
 * Construction reads six kinds of text table, each in Italian and English; the public checks then
 * compare scenes and boards with them. Require notes a broken rule and returns, so one pass can
 * report many.
 */
#pragma once

#include <fmt/format.h>

#include "Content/TextTable.h"
#include "Scripts/Runs/Chapter.h"

namespace Engine {
struct Node;
}

// Holds the current world's content against the rules of docs/content.md. Every problem begins with its file and line.
class ContentCheck {
public:
    ContentCheck();

    // ContentCheckTexts.cpp
    void CheckTexts();
    // ContentCheckBoards.cpp
    void CheckBoards();
    // ContentCheck.cpp. The world must have its tables.
    void CheckScenesAndTemplates();

    // Has to stay declared ahead of the tables: members are built in the order of declaration, and
    // the tables are handed this list while they are being read.
    std::vector<std::string> problems;

private:
    using Row = TextTable::Row;
    // Defined beside the board checks; the declarations below need no more than the names.
    struct Board;
    struct BoardCell;

    struct TablePair {
        TextTable it;
        TextTable en;
    };

    // The first part of a column name in the cards table, completed with " effect" or "
    // parameter".
    static constexpr std::array Approaches{"outcome C", "outcome F", "outcome T"};

    // Arguments are evaluated even when the rule holds, and a broken rule does not stop the
    // caller, which must itself test a pointer before using it.
    template <class... Args>
    void Require(bool holds, std::string_view place, fmt::format_string<Args...> problem, Args&&... arguments) {
        if (holds) return;
        problems.push_back(fmt::format("{}: {}", place, fmt::format(problem, std::forward<Args>(arguments)...)));
    }

    static std::vector<Chapter> Story();
    TablePair Read(const std::string& kind);

    void CheckLabelKeys(const std::string& path, const Engine::Node& node);

    void CheckPair(const TablePair& pair, const std::vector<std::string>& texts);
    void CheckNumbering(const TextTable& table, const Row& row);
    void CheckPicture(const Row& row, const std::string& picture);
    void CheckCard(const Row& card);
    void CheckEnemy(const Row& enemy);
    void CheckLine(const Row& line);
    void CheckChapterRows(Chapter chapter);

    Board ReadBoard(const std::string& name);
    void CheckPieces(const std::string& place, const std::vector<std::string>& pieces);
    void CheckCell(const Board& board, const BoardCell& cell);
    void CheckRole(const Board& board, const BoardCell& cell, const Row& card);
    void CheckEffect(const Board& board, const BoardCell& cell, const Row& enemy, const std::string& approach);
    void CheckChapter(const Board& board, Chapter chapter);
    void CheckLastChapter(const Board& board);
    std::string TypeOf(const std::string& cardId) const;

    TablePair cards;
    TablePair chapters;
    TablePair dialogues;
    TablePair general;
    TablePair interface;
    TablePair tutorials;
};
