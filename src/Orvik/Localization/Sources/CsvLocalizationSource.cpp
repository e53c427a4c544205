/*
 * Walks a table cell by cell, so a record with a key and three texts gives three entries in column
 * order. The first step reads the header, whose names then become the languages of the fields
 * below them. The parser belongs to the source, and an enumerator reads on from wherever it
 * stands: a second one would take the next record for its header.
 */
#include "Orvik/Localization/Sources/CsvLocalizationSource.h"

#include <fmt/core.h>

#include "Engine/Unicode/Unicode.h"
#include "Orvik/Localization/Sources/FormatException.h"

namespace Orvik::Localization::Sources {
namespace {

using Engine::Unicode::Trim;
using Engine::Unicode::Trimmed;

class CsvEnumerator final : public ILocalizationSource::Enumerator {
public:
    CsvEnumerator(Parsers::ICsvParser& parser, const CsvLocalizationSource::RowHandler& onRow)
        : parser(parser), onRow(onRow) {}

    bool MoveNext() override {
        if (lineNumber == 0) ReadHeader();
        // Both are zero at first, so the first step reads a record; after a record's last column
        // they are equal again, and the next one is read.
        if (nextField >= record.size() && !ReadRecord()) return false;
        current.language = header[nextField];
        current.value = Trimmed(record[nextField]);
        ++nextField;
        return true;
    }

    const Entry& Current() const override { return current; }

private:
    void ReadHeader() {
        header = parser.ReadFields();
        if (header.size() < 2) throw FormatException("csv header has less than 2 columns");
        for (std::string& cell : header) cell = Trim(cell);
        lineNumber = 1;
    }

    bool ReadRecord() {
        // Left empty at the end of the data, so that a further step has no stale field to give.
        record.clear();
        while (!parser.EndOfData()) {
            ++lineNumber;
            std::vector<std::string> fields = parser.ReadFields();
            // A blank line is skipped but still counted, which keeps later line numbers right.
            if (fields.size() == 1 && Trimmed(fields.front()).empty()) continue;
            if (fields.size() != header.size()) {
                throw FormatException(fmt::format("csv line {} has an invalid number of fields: {} (expected {})",
                                                  lineNumber, fields.size(), header.size()));
            }
            // Counted before the record is kept, so a row that passes the bound gives none of its
            // texts. With three texts a row, 87381 rows make 262143, and the next row throws.
            entries += fields.size() - 1;
            if (entries > CsvLocalizationSource::MaxEntries) {
                throw UnreadableTextException(
                    fmt::format("csv line {} takes the table past the {} texts that it may hold, so the rest of it is "
                                "left out",
                                lineNumber, CsvLocalizationSource::MaxEntries));
            }
            record = std::move(fields);
            // Unlike header names and texts, the key is not trimmed here.
            current.key = record.front();
            if (onRow) onRow(current.key, lineNumber);
            nextField = 1;
            return true;
        }
        return false;
    }

    Parsers::ICsvParser& parser;
    const CsvLocalizationSource::RowHandler& onRow;
    std::vector<std::string> header;
    std::size_t lineNumber = 0;
    std::size_t entries = 0;
    std::vector<std::string> record;
    std::size_t nextField = 0;
    Entry current;
};

}  // namespace

std::unique_ptr<ILocalizationSource::Enumerator> CsvLocalizationSource::GetEnumerator() {
    return std::make_unique<CsvEnumerator>(*parser, onRow);
}

}  // namespace Orvik::Localization::Sources
