#pragma once

#include <optional>
#include <string_view>

namespace Engine {

// A decimal integer with an optional sign, spaces around it allowed; nothing when it is none or does not fit.
std::optional<int> ParseInt(std::string_view text);
// A finite decimal number, by the same rules.
std::optional<float> ParseFloat(std::string_view text);

// Toward zero; what does not fit becomes the nearest int, and not-a-number 0.
int TruncateToInt(double value);
// The sum, or the nearest int when it does not fit.
int SaturatingAdd(int a, int b);

}  // namespace Engine
