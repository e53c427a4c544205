#pragma once

#include <memory>
#include <string>

#include "Engine/Core/Services.h"

namespace Platform {
class Window;
}

// The one place where ports meet their implementations.
namespace App {

// An empty path stands for the settings file in the user's data folder.
Engine::Services PlayerPorts(const std::shared_ptr<Platform::Window>& window, const std::string& settingsFile);

// These need no display and no sound card. An empty path keeps the settings in memory.
Engine::Services HeadlessPorts(const std::string& settingsFile, const std::string& language);

}  // namespace App
