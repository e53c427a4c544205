/*
 * Writes values out as JSON text at once, without building a tree. The constructor visits a Value,
 * and the type it holds picks the overload of Written; Object and List then join texts that are
 * already written.
 */
#include "playtest/Json.h"

#include <fmt/format.h>

#include <cmath>

namespace Playtest {
namespace {

std::string Written(std::monostate) {
    return "null";
}

std::string Written(bool value) {
    return value ? "true" : "false";
}

std::string Written(double value) {
    // JSON has no way to write infinity or NaN.
    if (!std::isfinite(value)) return "null";
    // Most numbers here were floats, and have no more digits than those.
    return value == std::trunc(value) ? fmt::format("{:.0f}", value) : fmt::format("{:.7g}", value);
}

std::string Written(std::string_view value) {
    std::string text = "\"";
    for (const char letter : value) {
        if (letter == '\n') {
            text += "\\n";
        } else if (static_cast<unsigned char>(letter) < ' ') {
            text += fmt::format("\\u{:04x}", int{letter});
        } else {
            if (letter == '"' || letter == '\\') text += '\\';
            text += letter;
        }
    }
    return text + '"';
}

}  // namespace

Json::Json(const Value& value) : text(std::visit([](const auto& held) { return Written(held); }, value)) {}

Json Json::Object(const Members& members) {
    std::vector<std::string> parts;
    for (const auto& [name, value] : members) parts.push_back(Written(name) + ": " + value.text);
    Json object;
    // Doubled braces are literal ones in fmt, so no members at all give {}.
    object.text = fmt::format("{{{}}}", fmt::join(parts, ", "));
    return object;
}

Json Json::List(const std::vector<Json>& items) {
    std::vector<std::string_view> parts;
    for (const Json& item : items) parts.push_back(item.text);
    Json list;
    list.text = fmt::format("[{}]", fmt::join(parts, ", "));
    return list;
}

}  // namespace Playtest
