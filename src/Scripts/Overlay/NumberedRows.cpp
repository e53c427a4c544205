/*
 * Builds, splits and counts row keys; the last underscore parts id from number, so "a_b_3" gives
 * "a_b" and 3.
 */
#include "Scripts/Overlay/NumberedRows.h"

#include <fmt/core.h>

#include "Engine/Math/Numbers.h"
#include "Orvik/Localization/ContentService.h"

namespace NumberedRows {

std::string Key(std::string_view id, int number) {
    return fmt::format("{0}_{1}", id, number);
}

std::string IdOf(std::string_view key) {
    const auto separator = key.rfind('_');
    return std::string(separator == 0 ? key : key.substr(0, separator));
}

int NumberOf(std::string_view key) {
    const auto separator = key.rfind('_');
    return separator == std::string_view::npos ? 0 : Engine::ParseInt(key.substr(separator + 1)).value_or(0);
}

int Count(const Orvik::Localization::ContentService& table, std::string_view id) {
    for (int count = 0;; ++count) {
        const std::string key = Key(id, count + 1);
        // The key serves as its own default, so getting it back means there is no such row. Rows
        // 1, 2 and 4 count as 2.
        const std::string text = table.GetOrDefault("text", key, key);
        if (text.empty() || text == key) return count;
    }
}

}  // namespace NumberedRows
