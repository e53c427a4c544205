#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "Engine/Core/Log.h"

namespace Orvik::Parsers {

// Hands out a text line by line, and counts the lines: a carriage return, a line feed, or the two together end one.
// The text is decoded as it is read: each sequence that is not UTF-8, and each NUL, is read as U+FFFD, and the first
// line that holds one is reported.
class TextReader {
public:
    // Takes a message that begins with the number of the line, such as "line 3 is not UTF-8; ...".
    using Report = std::function<void(Engine::Log::Level, std::string_view message)>;

    explicit TextReader(std::string text, Report report = {}) : text(std::move(text)), report(std::move(report)) {}

    bool AtEnd() const { return position == text.size(); }
    // The line, valid until the next one is read; nothing when no line is left. Throws UnreadableTextException on the
    // first line of a text in UTF-16 without its byte-order mark.
    std::optional<std::string_view> ReadLine();
    // The number of the line last read, from one.
    std::size_t LineNumber() const { return lineNumber; }
    // Tells the report of something wrong with the line last read.
    void Tell(Engine::Log::Level level, std::string_view problem) const;

private:
    std::string text;
    Report report;
    std::size_t position = 0;
    std::size_t lineNumber = 0;
    // The last line as read, when it is not the same bytes as stored.
    std::string decoded;
    bool hasToldInvalid = false;
    bool hasToldNul = false;
};

}  // namespace Orvik::Parsers
