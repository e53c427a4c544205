#pragma once

#include <stdexcept>
#include <string>

#include "Engine/Core/Event.h"

namespace Orvik::Localization::Sources {

// Content text that is malformed.
struct FormatException : std::runtime_error {
    explicit FormatException(const std::string& message = "malformed text") : runtime_error(message) {}
};

using FormatExceptionEvent = Engine::Event<FormatException>;

}  // namespace Orvik::Localization::Sources
