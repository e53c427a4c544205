/*
 * Reads a tab-separated file into rows and notes faults of shape without stopping at them. The
 * header is read first, because its names, freed of the language's suffix, become the keys of the
 * cells in every later row. That lets two languages be compared column by column.
 */
#include "Content/TextTable.h"

#include <fmt/format.h>

#include <algorithm>

#include "Engine/Data/Assets.h"
#include "Engine/Unicode/Unicode.h"

using namespace Engine;

// A column that does not exist reads just like an empty cell, so a mistyped name goes unnoticed
// here.
std::string TextTable::Row::operator[](const std::string& column) const {
    const auto cell = cells.find(column);
    return cell == cells.end() ? "" : cell->second;
}

TextTable::TextTable(const std::string& kind, const std::string& language, std::vector<std::string>& problems)
    : path(TextAsset::Files.PathOf(kind + "_" + language)) {
    const std::vector<std::string> lines = Unicode::Split(Assets().Files().Read(path), '\n');
    const std::vector<std::string> header = Unicode::Split(lines[0], '\t');
    const std::string suffix = "_" + language;
    for (std::size_t index = 1; index < header.size(); ++index) {
        // A header of just it becomes text_it and then the column text; name_it becomes name.
        const std::string name = header[index] == language ? "text" + suffix : header[index];
        if (!name.ends_with(suffix)) problems.push_back(fmt::format("{}:1: {} does not end in {}", path, name, suffix));
        // Added even after a complaint, so that the columns stay in step with the cells.
        columns.push_back(name.substr(0, name.rfind('_')));
    }

    for (std::size_t line = 1; line < lines.size(); ++line) {
        if (lines[line].empty()) continue;
        const std::vector<std::string> cells = Unicode::Split(lines[line], '\t');
        Row row{cells[0], fmt::format("{}:{}: {}", path, line + 1, cells[0]), {}};
        if (cells.size() != header.size()) problems.push_back(row.place + ": not as many cells as the header");
        // Must come before the row is added, or it would find itself. A repeated row is kept, but
        // Find returns the earlier one.
        if (Find(row.key)) problems.push_back(row.place + ": an earlier row has this key");
        // A short row lacks its last columns, and surplus cells are dropped. The key has no entry
        // in columns, hence index - 1.
        for (std::size_t index = 1; index < std::min(cells.size(), header.size()); ++index) {
            row.cells[columns[index - 1]] = cells[index];
        }
        rows.push_back(std::move(row));
    }
}

// Null if there is no such row. The pointer leads into rows and holds only while the table lives
// and rows does not grow.
const TextTable::Row* TextTable::Find(const std::string& key) const {
    const auto row = std::ranges::find(rows, key, &Row::key);
    return row == rows.end() ? nullptr : &*row;
}
