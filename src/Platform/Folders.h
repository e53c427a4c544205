#pragma once

#include <string>

namespace Platform {

// Ends in a separator; empty when the system does not say.
std::string ExecutableFolder();

}  // namespace Platform
