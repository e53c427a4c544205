#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

// What the keywords need to know about the path of a script.
namespace Orvik::Editor::TemplateKeywords::TemplateUtils {

inline constexpr std::string_view PathFallback = "Farrowmoor";
// These never appear in a derived namespace or path.
inline constexpr std::array<std::string_view, 3> CommonSilentFolders{"Scripts", "Assets", "ScriptTemplates"};
inline constexpr std::string_view ScriptExtension = ".cc";

// What lies before and after the last slash; both give the whole path when it has none.
std::string ExtractDirectoryPath(std::string_view path);
std::string ExtractFilename(std::string_view path);
// Logs an error and gives the fallback when the path does not lead through the assets folder.
std::string ExtractPathUnderAssets(std::string_view path, std::string_view fallback);
// Removes whole folder names only, and gives the fallback when nothing is left.
std::string RemoveFoldersInPath(std::string_view path, std::span<const std::string_view> folders,
                                std::string_view fallback);

// A script's folder below the assets folder, without the silent folders; and the same with dots for slashes.
std::string FolderOf(std::string_view path);
std::string NamespaceOf(std::string_view path);

std::string ReplaceAll(std::string text, std::string_view what, std::string_view with);

}  // namespace Orvik::Editor::TemplateKeywords::TemplateUtils
