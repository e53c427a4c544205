#pragma once

#include <filesystem>
#include <string>

// A new, empty folder that is removed with all it holds.
class ScratchFolder {
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

    std::filesystem::path operator/(const std::string& name) const { return path / name; }
    std::string Read(const std::string& name) const;
    void Write(const std::string& name, const std::string& bytes) const;

    std::filesystem::path path;
};
