#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>

#include "Engine/Ports/SettingsFile.h"

namespace Platform {

// The system calls that change the disk, so that a test can make each of them fail.
struct FileCalls {
    std::function<int(const char*, int, mode_t)> open = [](const char* path, int flags, mode_t mode) {
        return ::open(path, flags, mode);
    };
    std::function<ssize_t(int, const void*, std::size_t)> write = ::write;
    std::function<int(int)> fsync = ::fsync;
    std::function<int(int)> close = ::close;
    std::function<int(const char*, const char*)> rename = std::rename;
    std::function<int(const char*, const char*)> link = ::link;
};

// The settings as a file on disk. A new text is written beside the file, synced and renamed over it.
class PosixSettingsFile final : public Engine::SettingsFile {
public:
    // The folder is made at the first save. Through a symbolic link, it is the target that gets replaced.
    explicit PosixSettingsFile(const std::filesystem::path& path, FileCalls calls = {});

    // In the user's data folder.
    static std::filesystem::path DefaultPath();

    std::string Name() const override { return path.string(); }
    std::string Read() override;
    void Replace(const std::string& text) override;
    std::string KeepAside() override;

private:
    void RequireOrdinaryFile() const;

    std::filesystem::path path;
    FileCalls calls;
};

}  // namespace Platform
