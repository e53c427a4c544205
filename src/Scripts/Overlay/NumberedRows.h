#pragma once

#include <string>
#include <string_view>

namespace Orvik::Localization {
class ContentService;
}

// The lines of a dialogue and the pages of a tutorial are the rows <id>_1, <id>_2 and so on.
namespace NumberedRows {

std::string Key(std::string_view id, int number);
// A key without a number is its own id.
std::string IdOf(std::string_view key);
// 0 for a key without one.
int NumberOf(std::string_view key);

// Up to the first row that has no text in the current language.
int Count(const Orvik::Localization::ContentService& table, std::string_view id);

}  // namespace NumberedRows
