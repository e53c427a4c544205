#pragma once

#include "Orvik/Localization/Sources/ILocalizationSource.h"
#include "Orvik/Parsers/ICsvParser.h"

namespace Orvik::Localization::Sources {

// The entries of a table whose first column holds the row keys and whose header names a table for each further column.
// It can be walked once; a malformed line ends the walk with a FormatException.
class CsvLocalizationSource final : public ILocalizationSource {
public:
    // Every field but a row's key is a text, empty or not. A table of short texts has one in eight bytes, so a table
    // that is all texts of a single byte would hold four million within its bound, at some twenty bytes each once read.
    // A quarter of a million is eighty times what the game's tables hold together, and lets a table of short texts
    // reach 2 MiB and one of dialogues the whole bound.
    static constexpr std::size_t MaxEntries = std::size_t{1} << 18;

    explicit CsvLocalizationSource(std::unique_ptr<Parsers::ICsvParser> parser) : parser(std::move(parser)) {}

    std::unique_ptr<Enumerator> GetEnumerator() override;
    void Dispose() override { parser->Dispose(); }

private:
    std::unique_ptr<Parsers::ICsvParser> parser;
};

using CsvLocalizationSourceEvent = Engine::Event<CsvLocalizationSource>;

}  // namespace Orvik::Localization::Sources
