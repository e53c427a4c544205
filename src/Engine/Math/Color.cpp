/*
 * Reads colour text into four float channels and blends two colours. A name is swapped for its
 * digits, which go back through the same parser, so both spellings share one path, and text that
 * fits neither gives nothing.
 */
#include "Engine/Math/Color.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <utility>

namespace Engine {
namespace {

constexpr std::pair<std::string_view, std::string_view> NamedColors[] = {
    {"aqua", "#0FF"},      {"black", "#000"},     {"blue", "#00F"},      {"brown", "#A52A2A"}, {"cyan", "#0FF"},
    {"fuchsia", "#F0F"},   {"gray", "#808080"},   {"green", "#008000"},  {"grey", "#808080"},  {"lime", "#0F0"},
    {"magenta", "#F0F"},   {"maroon", "#800000"}, {"navy", "#000080"},   {"olive", "#808000"}, {"orange", "#FFA500"},
    {"purple", "#800080"}, {"red", "#F00"},       {"silver", "#C0C0C0"}, {"teal", "#008080"},  {"white", "#FFF"},
    {"yellow", "#FF0"},
};

}  // namespace

std::optional<Color> Color::FromHtml(std::string_view text) {
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    // Case is ignored, so "Red" matches. The recursion goes one level deep: the digits start with
    // '#', which no name does.
    for (const auto& [name, digits] : NamedColors) {
        if (std::ranges::equal(text, name, {}, lower, lower)) return FromHtml(digits);
    }
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8) return std::nullopt;

    const std::size_t width = text.size() <= 4 ? 1 : 2;
    // Alpha starts at 1 and keeps that value when the text has only 3 or 6 digits.
    std::array<float, 4> channels{0, 0, 0, 1};
    for (std::size_t index = 0; index < text.size() / width; ++index) {
        const char* first = text.data() + index * width;
        unsigned value = 0;
        // Parsing stops at the first character that is no hexadecimal digit, so in "#1G0000" the
        // first pair ends early and the whole text is refused.
        if (std::from_chars(first, first + width, value, 16).ptr != first + width) return std::nullopt;
        // Dividing one digit by 15 equals doubling it: 8 / 15 is the same as 0x88 / 255, about
        // 0.533.
        channels[index] = static_cast<float>(value) / (width == 1 ? 15.f : 255.f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

Color Mix(const Color& from, const Color& to, float share) {
    return {std::lerp(from.r, to.r, share), std::lerp(from.g, to.g, share), std::lerp(from.b, to.b, share),
            std::lerp(from.a, to.a, share)};
}

}  // namespace Engine
