/*
 * Picks the first non-empty text from a list, and capitalizes text through the engine's Unicode
 * functions.
 */
#include "OrvikUtils/Utils/StringUtils.h"

#include <stdexcept>

#include "Engine/Unicode/Unicode.h"

using namespace Engine;

namespace Orvik::Utils::StringUtils {

std::string FirstNonNullOrEmpty(const std::vector<std::string>& args) {
    if (args.empty()) throw std::out_of_range("there is no text to choose from");
    for (const std::string& text : args) {
        if (!text.empty()) return text;
    }
    return args.back();
}

std::string Capitalize(std::string_view s) {
    const std::string lower = Unicode::ToLower(s);
    const std::string_view first = Unicode::FirstCharacter(lower);
    // Skips the first character by its length in bytes: "hELLO" becomes "hello", then "H" +
    // "ello".
    return Unicode::ToUpper(first) + lower.substr(first.size());
}

}  // namespace Orvik::Utils::StringUtils
