#pragma once

#include <functional>
#include <string_view>

#include "Orvik/Localization/Sources/ILocalizationSource.h"
#include "Orvik/Parsers/ICsvParser.h"

namespace Orvik::Localization::Sources {

// The entries of a table whose first column holds the row keys and whose header names a table for each further column.
// It can be walked once; a malformed line ends the walk with a FormatException.
class CsvLocalizationSource final : public ILocalizationSource {
public:
    // The most texts that a table may hold, each field but a row's key counting as one, empty or not: eighty times what
    // the game's tables hold together, enough for a table of cards' short texts, one in eight bytes, to fill 2 MiB and
    // for one of dialogues to fill the whole bound of a file. Without it, a file of one-letter texts would hold four
    // million. A line that brings the table past it ends the walk with an UnreadableTextException.
    static constexpr std::size_t MaxEntries = std::size_t{1} << 18;

    // Told the key and line number of each record as it is read.
    using RowHandler = std::function<void(std::string_view key, std::size_t line)>;

    explicit CsvLocalizationSource(std::unique_ptr<Parsers::ICsvParser> parser, RowHandler onRow = {})
        : parser(std::move(parser)), onRow(std::move(onRow)) {}

    std::unique_ptr<Enumerator> GetEnumerator() override;
    void Dispose() override { parser->Dispose(); }

private:
    std::unique_ptr<Parsers::ICsvParser> parser;
    RowHandler onRow;
};

using CsvLocalizationSourceEvent = Engine::Event<CsvLocalizationSource>;

}  // namespace Orvik::Localization::Sources
