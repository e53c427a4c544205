/*
 * Does what comes before the first frame: finds the content, loads the first scenes and checks
 * texts from the command line. The two parsers return nothing for a text they refuse and leave the
 * message to their caller, while ContentFolders throws, since nothing can be played without
 * content.
 */
#include "App/Startup.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include <fmt/format.h>

#include "Engine/Core/Errors.h"
#include "Engine/Math/Numbers.h"
#include "Engine/Scenes/SceneList.h"
#include "Platform/Folders.h"

namespace App {

std::string Version() {
    return LUMENFOLD_VERSION;
}

std::vector<std::string> ContentFolders(const std::string& laidOver) {
    namespace fs = std::filesystem;
    // "../" is appended directly, so the executable's folder has to end with a slash.
    const std::string root = Platform::ExecutableFolder() + "../";
    const std::string installed = root + "share/lumenfold";
    std::error_code ignored;
    // With an error code the test does not throw; a folder that cannot be examined counts as not
    // installed, and the build folders are used.
    const bool isInstalled = fs::is_directory(installed, ignored);
    const std::vector<std::string> own =
        isInstalled ? std::vector{installed} : std::vector{root + "source-content", root + "content"};
    std::vector<std::string> folders = own;
    if (!laidOver.empty()) folders.insert(folders.begin(), laidOver);

    // What the game needs first tells whether the folders hold it.
    const std::string first = Engine::SceneList::Files.PathOf("Application");
    if (!Engine::ContentFiles(folders).Exists(first)) {
        // The installed folder was looked for also when there is none.
        std::vector<std::string> lookedIn = folders;
        // The installed folder goes after the laid-over one and before the build folders. With one
        // laid over, the list has three entries and own has two, so it is inserted at index 1.
        if (!isInstalled) lookedIn.insert(lookedIn.end() - static_cast<std::ptrdiff_t>(own.size()), installed);
        // For the message alone: "bin/../content" reads as "content". The folders returned keep
        // their form.
        for (std::string& folder : lookedIn) folder = fs::path(folder).lexically_normal();
        throw Engine::ContentError(
            fmt::format("the game's content is missing: there is no file {} in {}", first, fmt::join(lookedIn, ", ")));
    }
    return folders;
}

bool LoadFirstScenes(const std::string& scene) {
    // The scene is tried only after Application has loaded; if that fails, the second load is
    // never started.
    return Engine::Scenes().LoadKept("Application") && Engine::Scenes().LoadNow(scene);
}

std::optional<glm::ivec2> ParseSize(std::string_view text) {
    constexpr int LongestSide = 8192;
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos) return {};
    // A side that ParseInt refuses becomes 0, and the range check below turns it away. "540x960"
    // splits at index 3 into 540 and 960; "0x600" and "8193x600" give nothing, nor does "540X960",
    // as only a small x separates.
    const int width = Engine::ParseInt(text.substr(0, cross)).value_or(0);
    const int height = Engine::ParseInt(text.substr(cross + 1)).value_or(0);
    if (std::min(width, height) < 1 || std::max(width, height) > LongestSide) return {};
    return glm::ivec2(width, height);
}

std::optional<std::string> ParseServiceAddress(std::string_view text) {
    constexpr std::string_view Separator = "://";
    constexpr int LastPort = 65535;
    const std::size_t separator = text.find(Separator);
    if (separator == std::string_view::npos) return {};
    std::string scheme(text.substr(0, separator));
    std::ranges::transform(scheme, scheme.begin(), [](char letter) {
        // The cast matters: tolower is undefined for a negative char, which a letter outside ASCII
        // may be.
        return static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    });
    if (scheme != "http" && scheme != "https") return {};
    const auto isBlank = [](char letter) {
        return std::isspace(static_cast<unsigned char>(letter)) || std::iscntrl(static_cast<unsigned char>(letter));
    };
    if (text.find_first_of("?#") != std::string_view::npos || std::ranges::any_of(text, isBlank)) return {};

    const std::string_view rest = text.substr(separator + Separator.size());
    // Without a slash, find gives npos and substr takes the whole rest.
    std::string_view authority = rest.substr(0, rest.find('/'));
    // A password may hold an @ of its own.
    if (const std::size_t at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
    std::string_view host = authority;
    std::string_view port;
    // Colons inside brackets belong to the host, so the port is looked for after the closing one.
    // "[::1]:8731" closes at index 4 and gives "[::1]" and ":8731"; "[]" closes at index 1 and is
    // refused as empty.
    if (authority.starts_with('[')) {
        const std::size_t closing = authority.find(']');
        if (closing == std::string_view::npos || closing == 1) return {};
        host = authority.substr(0, closing + 1);
        port = authority.substr(closing + 1);
    } else if (const std::size_t colon = authority.find(':'); colon != std::string_view::npos) {
        host = authority.substr(0, colon);
        port = authority.substr(colon);
    }
    if (host.empty()) return {};
    // The port still carries its colon here, which is how "[::1]8731" is told apart and refused.
    if (!port.empty() && !port.starts_with(':')) return {};
    // No number is the scheme's own port.
    if (const std::string_view digits = port.substr(std::min<std::size_t>(1, port.size())); !digits.empty()) {
        // Digits alone count, so ":+80" becomes 0 and is refused like ":0" and ":65536".
        const bool isNumber = std::ranges::all_of(
            digits, [](char letter) { return std::isdigit(static_cast<unsigned char>(letter)) != 0; });
        const int number = isNumber ? Engine::ParseInt(digits).value_or(0) : 0;
        if (number < 1 || number > LastPort) return {};
    }
    return scheme + std::string(text.substr(separator));
}

}  // namespace App
