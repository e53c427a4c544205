#pragma once

#include <string_view>

// Tests on the "character" column of the dialogue table, in either language and any case.
namespace Speakers {

// These two do not trim: " Red " is somebody else.
bool IsNarratorCharacter(std::string_view character);
bool IsRedCharacter(std::string_view character);

bool AreSame(std::string_view a, std::string_view b);

}  // namespace Speakers
