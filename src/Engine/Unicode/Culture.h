#pragma once

#include <string>
#include <string_view>

#include "Engine/Ports/Clock.h"

// Dates and numbers as a culture ("it_IT", "en") writes them. A pattern that makes no sense is an invalid argument.
namespace Engine::Unicode {

// The device's.
std::string CurrentCulture();

// With a pattern such as "dd MMM - HH:mm".
std::string FormatDate(LocalTime time, std::string_view pattern, const std::string& culture = CurrentCulture());
// With a pattern such as "0", "0.00" or "#,##0". Halves round away from zero, and a zero has no sign.
std::string FormatNumber(double value, std::string_view pattern, const std::string& culture = CurrentCulture());
// With the seven significant digits that a float holds, and no trailing zeros.
std::string FormatFloat(float value, const std::string& culture = CurrentCulture());

}  // namespace Engine::Unicode
