#include "Engine/Settings/SettingsText.h"

#include <optional>

#include "Engine/Math/Numbers.h"
#include "Engine/Unicode/Unicode.h"

namespace Engine {
namespace {

// Each of the first is written as a backslash and the letter at the same place in the second.
constexpr std::string_view EscapedCharacters = "\"\\\n\r\t";
constexpr std::string_view EscapeLetters = "\"\\nrt";

std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    for (const char character : text) {
        const std::size_t escape = EscapedCharacters.find(character);
        if (escape == std::string_view::npos) {
            quoted += character;
        } else {
            quoted += {'\\', EscapeLetters[escape]};
        }
    }
    return quoted + '"';
}

// Takes a quoted text, and the white space after it, off the front of `rest`.
std::optional<std::string> TakeQuoted(std::string_view& rest) {
    if (!rest.starts_with('"')) return std::nullopt;
    std::string text;
    for (std::size_t index = 1; index < rest.size(); ++index) {
        if (rest[index] == '"') {
            rest = Unicode::Trimmed(rest.substr(index + 1));
            return text;
        }
        if (rest[index] != '\\') {
            text += rest[index];
            continue;
        }
        const std::size_t escape = ++index < rest.size() ? EscapeLetters.find(rest[index]) : std::string_view::npos;
        if (escape == std::string_view::npos) break;
        text += EscapedCharacters[escape];
    }
    return std::nullopt;
}

bool ParseLine(std::string_view line, SettingValues& values) {
    if (line.empty()) return true;
    const auto key = TakeQuoted(line);
    if (!key || !line.starts_with('=')) return false;
    line = Unicode::Trimmed(line.substr(1));

    if (const auto number = ParseInt(line)) {
        values[*key] = *number;
        return true;
    }
    const auto text = TakeQuoted(line);
    if (!text || !line.empty()) return false;
    values[*key] = *text;
    return true;
}

}  // namespace

std::string FormatSettings(const SettingValues& values) {
    std::string text;
    for (const auto& [key, value] : values) {
        const int* number = std::get_if<int>(&value);
        text += Quoted(key) + " = " + (number ? std::to_string(*number) : Quoted(std::get<std::string>(value))) + '\n';
    }
    return text;
}

ParsedSettings ParseSettings(std::string_view text) {
    // Some editors begin a file in UTF-8 with a byte-order mark.
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(ByteOrderMark)) text.remove_prefix(ByteOrderMark.size());
    ParsedSettings parsed;
    // Line by line in place, so that a file of empty lines costs nothing.
    for (int lineNumber = 1;; ++lineNumber) {
        const std::size_t end = text.find('\n');
        const bool isSound = ParseLine(Unicode::Trimmed(text.substr(0, end)), parsed.values);
        if (!isSound && parsed.firstDamagedLine == 0) parsed.firstDamagedLine = lineNumber;
        if (end == std::string_view::npos) return parsed;
        text.remove_prefix(end + 1);
    }
}

}  // namespace Engine
