#pragma once

#include <optional>
#include <string>

#include "App/Startup.h"
#include "Engine/Settings/SettingsText.h"

namespace App {

struct GameOptions {
    std::string scene = FirstScene;
    // Empty for the one in the user's data folder.
    std::string settingsFile;
    std::optional<glm::ivec2> size;
    bool fullscreen = false;
    // Stored before the first scene, and so kept for later runs.
    Engine::SettingValues settings;
};

// Plays the game in a window until that is closed. False when it could not start, or ended on a scene that it could
// not load and could not go back from, which has then been logged.
// Throws when there is no display.
[[nodiscard]] bool RunGame(const GameOptions& options);

}  // namespace App
