#pragma once

#include <optional>
#include <string_view>

namespace Engine {

// Each channel from 0 to 1, not premultiplied.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    // "#" and 3, 4, 6 or 8 hexadecimal digits, or one of the basic HTML colour names.
    static std::optional<Color> FromHtml(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color White{1, 1, 1, 1};
inline constexpr Color Black{0, 0, 0, 1};

// Not clamped: an ease may overshoot.
Color Mix(const Color& from, const Color& to, float share);

}  // namespace Engine
