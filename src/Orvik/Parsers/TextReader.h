#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Orvik::Parsers {

// Hands out a text line by line. A carriage return, a line feed, or the two together end a line.
class TextReader {
public:
    explicit TextReader(std::string text) : text(std::move(text)) {}

    bool AtEnd() const { return position == text.size(); }
    // A view into the reader's own text; nothing when no line is left.
    std::optional<std::string_view> ReadLine();

private:
    std::string text;
    std::size_t position = 0;
};

}  // namespace Orvik::Parsers
