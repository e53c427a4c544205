#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Orvik::Formatting {

using Arguments = std::vector<std::string>;

// Replaces {0}, {1}, ... by the arguments, and a doubled brace by one. Any other use of a brace, and an index without
// an argument, throw a FormatException.
std::string CompositeFormat(std::string_view format, const Arguments& args);

}  // namespace Orvik::Formatting
