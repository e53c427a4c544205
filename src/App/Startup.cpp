#include "App/Startup.h"

#include <filesystem>

#include "Engine/Math/Numbers.h"
#include "Engine/Scenes/SceneList.h"
#include "Platform/Folders.h"

namespace App {

std::string Version() {
    return LUMENFOLD_VERSION;
}

std::vector<std::string> ContentFolders() {
    const std::string root = Platform::ExecutableFolder() + "../";
    const std::string installed = root + "share/lumenfold";
    if (std::error_code ignored; std::filesystem::is_directory(installed, ignored)) return {installed};
    return {root + "source-content", root + "content"};
}

bool LoadFirstScenes(const std::string& scene) {
    return Engine::Scenes().LoadKept("Application") && Engine::Scenes().LoadNow(scene);
}

std::optional<glm::ivec2> ParseSize(std::string_view text) {
    constexpr int LongestSide = 8192;
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos) return {};
    const int width = Engine::ParseInt(text.substr(0, cross)).value_or(0);
    const int height = Engine::ParseInt(text.substr(cross + 1)).value_or(0);
    if (std::min(width, height) < 1 || std::max(width, height) > LongestSide) return {};
    return glm::ivec2(width, height);
}

}  // namespace App
