#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Orvik::Localization {

// Holds the keys and texts of a table service in one run of bytes, each where a span says, so that a short text costs
// its bytes and eight for its span rather than a string and its allocation of its own.
class TextArena {
public:
    struct Span {
        std::uint32_t offset = 0;
        std::uint32_t length = 0;
    };

    // Throws std::length_error when the arena would pass 4 GiB, which its spans cannot reach beyond.
    Span Add(std::string_view text);
    std::string_view View(Span span) const { return std::string_view(bytes).substr(span.offset, span.length); }
    std::size_t Size() const { return bytes.size(); }
    void Clear() { bytes = {}; }

private:
    std::string bytes;
};

}  // namespace Orvik::Localization
