/*
 * Appends only, so spans given out earlier keep their meaning as the arena grows.
 */
#include "Orvik/Localization/TextArena.h"

#include <limits>
#include <stdexcept>

namespace Orvik::Localization {

TextArena::Span TextArena::Add(std::string_view text) {
    constexpr std::size_t MaxBytes = std::numeric_limits<std::uint32_t>::max();
    // Compared with the room left, so that no sum can overflow.
    if (text.size() > MaxBytes - bytes.size()) throw std::length_error("the texts of the tables pass 4 GiB");
    const Span span{static_cast<std::uint32_t>(bytes.size()), static_cast<std::uint32_t>(text.size())};
    bytes.append(text);
    return span;
}

}  // namespace Orvik::Localization
