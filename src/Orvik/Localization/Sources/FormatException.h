#pragma once

#include <stdexcept>
#include <string>

#include "Engine/Core/Event.h"

namespace Orvik::Localization::Sources {

// Content text that is malformed.
struct FormatException : std::runtime_error {
    explicit FormatException(const std::string& message = "malformed text") : runtime_error(message) {}
};

// A table that can be read no further, although what came before it is sound: one past a bound, or not a text at all.
// Its message names the line and ends in what becomes of the rest.
struct UnreadableTextException : FormatException {
    using FormatException::FormatException;
};

using FormatExceptionEvent = Engine::Event<FormatException>;

}  // namespace Orvik::Localization::Sources
