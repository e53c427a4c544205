/*
 * Looks up content by relative path, first among the files in memory and then in each folder in
 * order. Read, Exists and List all follow this layering, while Locate sees the disk alone. Both
 * lookups on disk first refuse a path that StaysInside rejects.
 */
#include "Engine/Data/ContentFiles.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

#include "Engine/Core/Errors.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

// Compares whole parts of the path, so "a..b" passes and "a/../b" does not.
bool StaysInside(const fs::path& path) {
    return path.is_relative() && std::find(path.begin(), path.end(), "..") == path.end() &&
           path.native().find('\0') == std::string::npos;
}

}  // namespace

bool ContentFiles::Exists(const std::string& path) const {
    return inMemory.contains(path) || !Locate(path).empty();
}

std::string ContentFiles::Locate(const std::string& path) const {
    if (!StaysInside(path)) return {};
    for (const auto& folder : folders) {
        const fs::path candidate = fs::path(folder) / path;
        std::error_code unreadable;
        // The error code keeps an unreadable candidate from throwing, so the search goes on to the
        // next folder.
        if (fs::is_regular_file(candidate, unreadable)) return candidate;
    }
    return {};
}

std::string ContentFiles::Read(const std::string& path, std::size_t maxBytes) const {
    const auto refuseAbove = [&](std::size_t size) {
        if (size > maxBytes) {
            throw FileTooLargeError(fmt::format("{}: the file is larger than {} bytes", path, maxBytes));
        }
    };
    if (const auto found = inMemory.find(path); found != inMemory.end()) {
        refuseAbove(found->second.size());
        return found->second;
    }
    const std::string location = Locate(path);
    if (location.empty()) throw ContentError("there is no file " + path);

    // What the file says of its size is all that is read, should it grow meanwhile.
    std::ifstream file(location, std::ios::binary | std::ios::ate);
    // A file that did not open tells -1, taken as 0 here; the read below then fails and throws,
    // whereas a truly empty file gives an empty string.
    const auto size = static_cast<std::size_t>(std::max<std::streamoff>(file.tellg(), 0));
    refuseAbove(size);
    std::string bytes(size, '\0');
    if (!file.seekg(0).read(bytes.data(), std::ssize(bytes))) throw ContentError("cannot read " + location);
    return bytes;
}

std::vector<std::string> ContentFiles::List(const std::string& folder, std::string_view extension) const {
    if (!StaysInside(folder)) return {};
    // Sorts the names and merges a file found in several places into one.
    std::set<std::string> names;
    const auto consider = [&](const fs::path& file) {
        if (file.extension() == extension) names.insert(file.stem());
    };
    for (const auto& root : folders) {
        std::error_code missing;
        // A root without this folder yields no entries rather than an exception.
        for (const auto& entry : fs::directory_iterator(fs::path(root) / folder, missing)) consider(entry.path());
    }
    for (const auto& [path, bytes] : inMemory) {
        if (fs::path(path).parent_path() == folder) consider(path);
    }
    return {names.begin(), names.end()};
}

}  // namespace Engine
