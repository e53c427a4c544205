#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Orvik::Utils::StringUtils {

// Empty when all are. Throws std::out_of_range for an empty list.
std::string FirstNonNullOrEmpty(const std::vector<std::string>& args);

// All in lower case but the first character, whatever the culture.
std::string Capitalize(std::string_view s);

}  // namespace Orvik::Utils::StringUtils
