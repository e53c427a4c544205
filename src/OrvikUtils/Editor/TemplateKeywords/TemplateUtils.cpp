/*
 * Derives folder and namespace names from a script's path by string work alone, without touching
 * the disk. FolderOf cuts off the file name, keeps what follows the assets folder and drops the
 * silent folders; NamespaceOf then turns the slashes into dots. A path that leaves no folder ends
 * as the fallback.
 */
#include "OrvikUtils/Editor/TemplateKeywords/TemplateUtils.h"

#include "Engine/Core/Log.h"

namespace Orvik::Editor::TemplateKeywords::TemplateUtils {

std::string ExtractDirectoryPath(std::string_view path) {
    return std::string(path.substr(0, path.rfind('/')));
}

std::string ExtractFilename(std::string_view path) {
    const auto slash = path.rfind('/');
    return std::string(slash == path.npos ? path : path.substr(slash + 1));
}

std::string ExtractPathUnderAssets(std::string_view path, std::string_view fallback) {
    constexpr std::string_view AssetsFolder = "/Assets";
    // The last match counts. "/P/Assets/Ui" gives "Ui" and "/P/Assets" gives an empty text without
    // an error, while "/P/AssetsOld/Ui" passes neither test and ends in the fallback.
    if (const auto found = path.rfind(AssetsFolder); found != path.npos) {
        const std::string_view rest = path.substr(found + AssetsFolder.size());
        if (rest.empty()) return {};
        if (rest.starts_with('/')) return std::string(rest.substr(1));
    }
    Engine::Log::Error("ExtractDirectoryPath path {} does not look right", path);
    return std::string(fallback);
}

std::string RemoveFoldersInPath(std::string_view path, std::span<const std::string_view> folders,
                                std::string_view fallback) {
    // With a slash at either end, every folder name stands between two.
    std::string fenced = fmt::format("/{}/", path);
    for (const std::string_view folder : folders) {
        const std::string name = fmt::format("/{}/", folder);
        for (auto found = fenced.find(name); found != fenced.npos; found = fenced.find(name)) {
            // The closing slash stays, because it also opens the next name: "/Scripts/Scripts/Ui/"
            // shrinks to "/Scripts/Ui/" and then to "/Ui/".
            fenced.erase(found, name.size() - 1);
        }
    }
    return fenced.size() > 2 ? fenced.substr(1, fenced.size() - 2) : std::string(fallback);
}

std::string FolderOf(std::string_view path) {
    return RemoveFoldersInPath(ExtractPathUnderAssets(ExtractDirectoryPath(path), PathFallback), CommonSilentFolders,
                               PathFallback);
}

std::string NamespaceOf(std::string_view path) {
    return ReplaceAll(FolderOf(path), "/", ".");
}

std::string ReplaceAll(std::string text, std::string_view what, std::string_view with) {
    // An empty text is found at every position, so the loop would never end.
    if (what.empty()) return text;
    // The search resumes behind the inserted text, so a replacement that itself contains `what` is
    // not replaced again.
    for (auto found = text.find(what); found != text.npos; found = text.find(what, found + with.size())) {
        text.replace(found, what.size(), with);
    }
    return text;
}

}  // namespace Orvik::Editor::TemplateKeywords::TemplateUtils
