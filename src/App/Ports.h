#pragma once

#include <memory>
#include <string>

#include "Engine/Core/Services.h"

namespace Engine {
class SettingsFile;
}
namespace Platform {
class Window;
}

// The one place where ports meet their implementations.
namespace App {

Engine::Services PlayerPorts(const std::shared_ptr<Platform::Window>& window,
                             std::shared_ptr<Engine::SettingsFile> settingsFile);

// These need no display and no sound card. An empty path keeps the settings in memory.
Engine::Services HeadlessPorts(const std::string& settingsFile, const std::string& language);

}  // namespace App
