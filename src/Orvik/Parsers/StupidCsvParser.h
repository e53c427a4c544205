#pragma once

#include <optional>

#include "Orvik/Parsers/ICsvParser.h"
#include "Orvik/Parsers/TextReader.h"

namespace Orvik::Parsers {

// Splits each line at every delimiter. It knows no quoting and one escape: a backslash and an n are a line feed. A
// header whose fields are all in quotes is told to the reader's report.
class StupidCsvParser final : public ICsvParser {
public:
    // A table has a handful of columns. A damaged line of millions of delimiters would cost a string for each before
    // anyone could count them, so a longer line is refused before it is split, with an UnreadableTextException.
    static constexpr std::size_t MaxFields = 1024;

    StupidCsvParser(TextReader reader, char delimiter) : reader(std::move(reader)), delimiter(delimiter) {}

    char Delimiter() const override { return delimiter; }
    void SetDelimiter(char value) override { delimiter = value; }
    bool EndOfData() const override { return !reader || reader->AtEnd(); }
    std::vector<std::string> ReadFields() override;
    void Dispose() override { reader.reset(); }

private:
    std::optional<TextReader> reader;
    char delimiter;
};

}  // namespace Orvik::Parsers
