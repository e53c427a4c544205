#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace Engine {

using SettingValues = std::map<std::string, std::variant<int, std::string>, std::less<>>;

// The notation of the settings file, one setting to a line:
//     "CurrentRun" = 2
//     "Lang" = "it"
std::string FormatSettings(const SettingValues& values);

struct ParsedSettings {
    // From every line that could be read.
    SettingValues values;
    // Counted from 1; 0 when all are sound.
    int firstDamagedLine = 0;
};

ParsedSettings ParseSettings(std::string_view text);

}  // namespace Engine
