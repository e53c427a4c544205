#pragma once

#include <string_view>

#include "Engine/Routines/Routine.h"

namespace Permissions {

inline constexpr std::string_view Camera = "android.permission.CAMERA";
inline constexpr std::string_view FineLocation = "android.permission.ACCESS_FINE_LOCATION";

// Whether it is granted already; if not, it is requested.
bool HasOrRequest(std::string_view permission);
// Ends when the player has answered, whatever the answer.
Engine::Routine AskForCameraAuthorization();

}  // namespace Permissions
