/*
 * Formats dates and numbers with ICU by a pattern and a culture's locale. Each function builds its
 * formatter anew, turns a failed status into an exception through Check, and returns UTF-8.
 */
#include "Engine/Unicode/Culture.h"

#include <fmt/core.h>
#include <unicode/decimfmt.h>
#include <unicode/smpdtfmt.h>

#include <stdexcept>

#include "Engine/Core/World.h"
#include "Engine/Ports/Device.h"

namespace Engine::Unicode {
namespace {

// At least one and at most seven significant digits: 0.1f, which is 0.100000001 as a double, gives
// "0.1" in English.
constexpr std::string_view SevenSignificantDigits = "@######";

void Check(UErrorCode status, std::string_view pattern) {
    if (U_FAILURE(status)) {
        throw std::invalid_argument(fmt::format("cannot format by \"{}\": {}", pattern, u_errorName(status)));
    }
}

template <class Format>
std::string Formatted(const Format& format, double value) {
    icu::UnicodeString formatted;
    std::string text;
    format.format(value, formatted).toUTF8String(text);
    return text;
}

}  // namespace

std::string CurrentCulture() {
    return Port<Device>().Culture();
}

std::string FormatDate(LocalTime time, std::string_view pattern, const std::string& culture) {
    UErrorCode status = U_ZERO_ERROR;
    icu::SimpleDateFormat format(icu::UnicodeString::fromUTF8(pattern), icu::Locale(culture.c_str()), status);
    Check(status, pattern);
    // The time is local already.
    format.setTimeZone(*icu::TimeZone::getGMT());
    // UDate counts milliseconds since 1970 and the count is passed on unscaled, so LocalTime has
    // to tick in milliseconds.
    return Formatted(format, static_cast<UDate>(time.time_since_epoch().count()));
}

std::string FormatNumber(double value, std::string_view pattern, const std::string& culture) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::DecimalFormatSymbols symbols(icu::Locale(culture.c_str()), status);
    icu::DecimalFormat format(icu::UnicodeString::fromUTF8(pattern), symbols, status);
    // One check covers both constructors, since ICU calls leave a status that has already failed
    // as it is.
    Check(status, pattern);
    // ICU would round halves to even: 2.5 by "0" would give 2 instead of 3.
    format.setRoundingMode(icu::DecimalFormat::kRoundHalfUp);
    const std::string text = Formatted(format, value);
    // With "0", -0.3 comes out as "-0", the same text as for -0.0, and is replaced by "0".
    return text == Formatted(format, -0.0) ? Formatted(format, 0.0) : text;
}

std::string FormatFloat(float value, const std::string& culture) {
    return FormatNumber(value, SevenSignificantDigits, culture);
}

}  // namespace Engine::Unicode
