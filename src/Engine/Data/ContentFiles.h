#pragma once

#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// The game's content: several folders seen as one, where the first that has a file wins. Paths are relative and use
// "/"; one that would lead out of the folders names no file.
class ContentFiles {
public:
    explicit ContentFiles(std::vector<std::string> folders) : folders(std::move(folders)) {}

    // Lays a file held in memory over all folders.
    void Put(const std::string& path, std::string bytes) { inMemory[path] = std::move(bytes); }

    bool Exists(const std::string& path) const;
    // Throws a ContentError when the file is missing or unreadable, and a FileTooLargeError when it is larger than the
    // bound, which is then not read.
    std::string Read(const std::string& path, std::size_t maxBytes = std::numeric_limits<std::size_t>::max()) const;
    // Where the file lies on disk, for libraries that stream it; empty when it does not.
    std::string Locate(const std::string& path) const;
    // The sorted names, without the extension, of the files directly in a folder that have this extension.
    std::vector<std::string> List(const std::string& folder, std::string_view extension) const;

private:
    std::vector<std::string> folders;
    std::map<std::string, std::string> inMemory;
};

}  // namespace Engine
