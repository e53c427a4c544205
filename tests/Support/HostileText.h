#pragma once

#include <cstddef>
#include <string>
#include <string_view>

inline constexpr std::size_t KiB = 1024;
inline constexpr std::size_t MiB = 1024 * KiB;

// The part so many times over, as a file written to break the game holds it.
inline std::string Repeated(std::string_view part, std::size_t times) {
    std::string text;
    text.reserve(part.size() * times);
    for (std::size_t time = 0; time < times; ++time) text += part;
    return text;
}
