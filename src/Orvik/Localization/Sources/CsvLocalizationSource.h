#pragma once

#include "Orvik/Localization/Sources/ILocalizationSource.h"
#include "Orvik/Parsers/ICsvParser.h"

namespace Orvik::Localization::Sources {

// The entries of a table whose first column holds the row keys and whose header names a table for each further column.
// It can be walked once; a malformed line ends the walk with a FormatException.
class CsvLocalizationSource final : public ILocalizationSource {
public:
    explicit CsvLocalizationSource(std::unique_ptr<Parsers::ICsvParser> parser) : parser(std::move(parser)) {}

    std::unique_ptr<Enumerator> GetEnumerator() override;
    void Dispose() override { parser->Dispose(); }

private:
    std::unique_ptr<Parsers::ICsvParser> parser;
};

using CsvLocalizationSourceEvent = Engine::Event<CsvLocalizationSource>;

}  // namespace Orvik::Localization::Sources
