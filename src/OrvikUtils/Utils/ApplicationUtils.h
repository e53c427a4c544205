#pragma once

#include <functional>
#include <string_view>

namespace Orvik::Utils::ApplicationUtils {

inline constexpr std::string_view PlayModeOnlyMessage = "You must be in play mode to use this command";

// Outside play mode the message is logged as an error instead.
void InvokeIfPlaying(const std::function<void()>& act, std::string_view errorMsg = PlayModeOnlyMessage);

}  // namespace Orvik::Utils::ApplicationUtils
