/*
 * Cuts a text into lines and repairs it on the way. ReadLine scans from `position` to the next
 * break, and returns a view of the stored text when the line is clean or of `decoded` when
 * something had to be replaced. Both are members, so the view lives only as long as the reader and
 * its next read allow.
 */
#include "Orvik/Parsers/TextReader.h"

#include <fmt/core.h>

#include "Engine/Unicode/Unicode.h"
#include "Orvik/Localization/Sources/FormatException.h"

namespace Orvik::Parsers {
namespace {

constexpr std::string_view ReplacementCharacter = "\xEF\xBF\xBD";

}  // namespace

std::optional<std::string_view> TextReader::ReadLine() {
    if (AtEnd()) return std::nullopt;
    // A table begins with a name in ASCII, which UTF-16 writes as a NUL beside its letter; UTF-8 has no NUL in a text.
    if (lineNumber == 0 && text.size() >= 2 && (text[0] == '\0') != (text[1] == '\0')) {
        // Nothing has been counted or consumed yet, so another call throws again.
        throw Localization::Sources::UnreadableTextException(
            "line 1 is UTF-16 without a byte-order mark, so the table is left out; save it as UTF-8");
    }
    // Counted before the scan, because Tell puts this number in its messages.
    ++lineNumber;
    const std::string_view rest = std::string_view(text).substr(position);
    decoded.clear();
    bool isAsStored = true;
    // Where the bytes not yet copied to `decoded` begin.
    std::size_t copied = 0;
    std::size_t end = 0;
    // Copies the good bytes since the last replacement, adds the mark and skips the bad ones. For
    // "a", NUL, "b" it appends "a" and the mark and sets `copied` to 2; the "b" follows at the
    // return. The flags outlive the line, so each kind of problem is told once per reader.
    const auto replace = [&](std::size_t length, bool& hasTold, std::string_view problem) {
        decoded.append(rest.substr(copied, end - copied)).append(ReplacementCharacter);
        end += length;
        copied = end;
        isAsStored = false;
        if (!hasTold) Tell(Engine::Log::Level::Error, problem);
        hasTold = true;
    };
    while (end < rest.size()) {
        const char byte = rest[end];
        if (byte == '\n' || byte == '\r') break;
        if (byte == '\0') {
            replace(1, hasToldNul, "holds a NUL character, which shows as a mark; take it out of the table");
        } else if (static_cast<unsigned char>(byte) < 0x80) {
            ++end;
        } else if (const Engine::Unicode::Sequence sequence = Engine::Unicode::FirstSequence(rest.substr(end));
                   sequence.isValid) {
            end += sequence.bytes;
        } else {
            replace(sequence.bytes, hasToldInvalid, "is not UTF-8; save the table as UTF-8");
        }
    }
    const std::size_t breakLength = rest.substr(end).starts_with("\r\n") ? 2 : 1;
    // At the end of the text there is no break to skip: for a last line "ab" the sum is 3 and is
    // cut to 2. AtEnd compares for equality, so `position` must never pass the size. A break that
    // ends the text adds no empty line.
    position += std::min(end + breakLength, rest.size());
    if (isAsStored) return rest.substr(0, end);
    return decoded.append(rest.substr(copied, end - copied));
}

void TextReader::Tell(Engine::Log::Level level, std::string_view problem) const {
    if (report) report(level, fmt::format("line {} {}", lineNumber, problem));
}

}  // namespace Orvik::Parsers
