#include "Orvik/DI/Localization/TableLoader.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "Engine/Core/World.h"
#include "Engine/Unicode/Unicode.h"
#include "Orvik/Localization/Sources/CsvLocalizationSource.h"
#include "Orvik/Localization/Sources/FormatException.h"
#include "Orvik/Localization/StoredLanguage.h"
#include "Orvik/Localization/TableService.h"
#include "Orvik/Parsers/StupidCsvParser.h"

using namespace Engine;

namespace Orvik::Localization {
namespace {

// The rows of one table that are named one by one in the log, of each kind of fault; the others are counted.
constexpr std::size_t MostNamed = 5;
// The bytes of a key that a message shows.
constexpr std::size_t MostShown = 40;

// The row keys of a table and the lines that they stand on, in a few bytes a row, so that the two languages of a
// kind can be held against each other.
class RowKeys {
public:
    struct Row {
        std::uint32_t offset;
        std::uint32_t length;
        std::uint32_t line;
    };

    void Add(std::string_view key, std::size_t line) {
        rows.push_back({static_cast<std::uint32_t>(bytes.size()), static_cast<std::uint32_t>(key.size()),
                        static_cast<std::uint32_t>(line)});
        bytes.append(key);
    }
    // By key, and the rows of one key in the order of their lines.
    void Sort() {
        std::ranges::stable_sort(rows, {}, [this](const Row& row) { return KeyOf(row); });
    }
    std::string_view KeyOf(const Row& row) const { return std::string_view(bytes).substr(row.offset, row.length); }
    const std::vector<Row>& Rows() const { return rows; }

private:
    std::string bytes;
    std::vector<Row> rows;
};

// As written in the table, and cut short where long.
std::string Shown(std::string_view key) {
    std::string shown = "'";
    for (std::size_t at = 0; at < key.size();) {
        const std::string_view next = Unicode::FirstCharacter(key.substr(at));
        if (at + next.size() > MostShown) return shown + "…'";
        shown += next == "\n" ? "\\n" : next;
        at += next.size();
    }
    return shown + "'";
}

// Names the first rows by line, and counts the others.
template <class Row, class Name, class SumUp>
void Tell(std::vector<Row> rows, Name name, SumUp sumUp) {
    std::ranges::sort(rows, {}, [](const Row& row) { return row.line; });
    for (std::size_t row = 0; row < std::min(rows.size(), MostNamed); ++row) Log::Warning("{}", name(rows[row]));
    if (rows.size() > MostNamed) Log::Warning("{}", sumUp(rows.size() - MostNamed));
}

// Every key given again in the same table; the lookups find its last text.
void TellRepeats(const RowKeys& keys, std::string_view path) {
    struct Repeat {
        std::string_view key;
        std::uint32_t line;
        std::uint32_t after;
    };
    const auto& rows = keys.Rows();
    std::vector<Repeat> repeats;
    for (std::size_t row = 1; row < rows.size(); ++row) {
        const std::string_view key = keys.KeyOf(rows[row]);
        if (key == keys.KeyOf(rows[row - 1])) repeats.push_back({key, rows[row].line, rows[row - 1].line});
    }
    Tell(
        std::move(repeats),
        [&](const Repeat& repeat) {
            return fmt::format("{}: line {} gives the row {} again, after line {}; the later one is read", path,
                               repeat.line, Shown(repeat.key), repeat.after);
        },
        [&](std::size_t more) { return fmt::format("{}: {} more rows are given again", path, more); });
}

// Every key of one table that the other lacks: in the other language, its texts show the key.
void TellMissing(const RowKeys& has, std::string_view hasPath, const RowKeys& lacks, std::string_view lacksPath) {
    std::vector<RowKeys::Row> missing;
    auto other = lacks.Rows().begin();
    const auto& rows = has.Rows();
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const std::string_view key = has.KeyOf(rows[row]);
        if (row > 0 && key == has.KeyOf(rows[row - 1])) continue;
        while (other != lacks.Rows().end() && lacks.KeyOf(*other) < key) ++other;
        if (other == lacks.Rows().end() || lacks.KeyOf(*other) != key) missing.push_back(rows[row]);
    }
    Tell(
        std::move(missing),
        [&](const RowKeys::Row& row) {
            return fmt::format("{}: there is no row {}, which {} has on line {}", lacksPath, Shown(has.KeyOf(row)),
                               hasPath, row.line);
        },
        [&](std::size_t more) { return fmt::format("{}: {} more rows of {} are missing", lacksPath, more, hasPath); });
}

// False when the table was left out, whole or from a line on. A malformed table throws.
bool Read(TableService& service, const TextAsset& file, RowKeys& keys) {
    if (file.isLeftOut) return false;
    Parsers::TextReader reader(file.bytes, [&](Log::Level level, std::string_view message) {
        Log::Write(level, fmt::format("{}: {}", file.path, message));
    });
    Sources::CsvLocalizationSource source(std::make_unique<Parsers::StupidCsvParser>(std::move(reader), '\t'),
                                          [&](std::string_view key, std::size_t line) { keys.Add(key, line); });
    bool isWhole = true;
    try {
        service.ReadSource(source, true);
    } catch (const Sources::UnreadableTextException& error) {
        Log::Error("{}: {}", file.path, error.what());
        isWhole = false;
    } catch (const Sources::FormatException& error) {
        // Which of the two assets is broken.
        throw ContentError(fmt::format("{}: {}", file.path, error.what()));
    }
    keys.Sort();
    TellRepeats(keys, file.path);
    return isWhole;
}

}  // namespace

void TableLoader::Describe(Type<TableLoader>& type) {
    type.Field("fileITA", &TableLoader::fileITA).Field("fileENG", &TableLoader::fileENG);
}

void TableLoader::OnCreate() {
    if (!fileITA || !fileENG) {
        Log::Error("no {} {} set", kind, fileITA ? "fileENG" : "fileITA");
        return;
    }
    // The failed injection has been logged.
    if (!manager) return;
    RowKeys italian;
    RowKeys english;
    const bool isItalianWhole = Read(*manager, *fileITA, italian);
    const bool isEnglishWhole = Read(*manager, *fileENG, english);
    // A table that was left out lacks every row, which has been logged once.
    if (isItalianWhole && isEnglishWhole) {
        TellMissing(italian, fileITA->path, english, fileENG->path);
        TellMissing(english, fileENG->path, italian, fileITA->path);
    }

    manager->SetCurrentLanguage(StoredLanguage::Read());
}

}  // namespace Orvik::Localization
