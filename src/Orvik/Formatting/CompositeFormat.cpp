/*
 * Expands a format in one pass from left to right; arguments are copied as they are, so braces
 * inside them are not expanded.
 */
#include "Orvik/Formatting/CompositeFormat.h"

#include <fmt/core.h>

#include <charconv>

#include "Orvik/Localization/Sources/FormatException.h"

namespace Orvik::Formatting {

std::string CompositeFormat(std::string_view format, const Arguments& args) {
    std::string text;
    const char* const end = format.data() + format.size();
    for (const char* next = format.data(); next != end;) {
        const char character = *next++;
        if (character != '{' && character != '}') {
            text += character;
        } else if (next != end && *next == character) {
            // With the argument "a", "{{{0}}}" gives "{a}": a doubled brace, the placeholder, a
            // doubled brace.
            text += *next++;
        } else {
            std::size_t index = 0;
            // Takes digits only, so "{-1}", "{ 0}" and "{}" are errors, and "{0:x}" stops at the
            // colon and fails below.
            const auto [close, error] = std::from_chars(next, end, index);
            // The test for the end must come before close is read.
            if (character == '}' || error != std::errc() || close == end || *close != '}' || index >= args.size()) {
                throw Localization::Sources::FormatException(
                    fmt::format("\"{}\" is no format for {} arguments", format, args.size()));
            }
            text += args[index];
            next = close + 1;
        }
    }
    return text;
}

}  // namespace Orvik::Formatting
