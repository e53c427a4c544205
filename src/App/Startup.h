#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the game and the tools do alike before the first frame.
namespace App {

inline constexpr const char* ProductName = "Lumenfold";
inline constexpr const char* FirstScene = "Start";

std::string Version();

// Found from the executable, whether it is installed or lies in a build folder. Throws a ContentError that names the
// folders it looked in when they do not hold the game.
// A folder laid over them comes first, and may hold the whole of the content.
std::vector<std::string> ContentFolders(const std::string& laidOver = "");

// Loads what lasts as long as the application into the current world, and then the scene. What goes wrong is logged.
[[nodiscard]] bool LoadFirstScenes(const std::string& scene);

// "540x960"; nothing for any other text, and for a size that no screen has.
std::optional<glm::ivec2> ParseSize(std::string_view text);

// The address of a web service, such as "https://speech.example:8731/voice", with its scheme, http or https in any
// case, written small. Nothing for an address with no host, with a port that is none, or with a query or a fragment,
// which the paths put after it would fall into.
std::optional<std::string> ParseServiceAddress(std::string_view text);

}  // namespace App
