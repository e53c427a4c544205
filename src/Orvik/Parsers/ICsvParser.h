#pragma once

#include <string>
#include <vector>

namespace Orvik::Parsers {

// Reads a table of texts, a line at a time.
class ICsvParser {
public:
    virtual ~ICsvParser() = default;

    virtual char Delimiter() const = 0;
    virtual void SetDelimiter(char value) = 0;
    virtual bool EndOfData() const = 0;
    // The fields of the next line; none when no line is left.
    virtual std::vector<std::string> ReadFields() = 0;
    // Releases the text before the parser itself ends; no line is left afterwards.
    virtual void Dispose() = 0;
};

}  // namespace Orvik::Parsers
