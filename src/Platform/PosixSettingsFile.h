#pragma once

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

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
    std::function<int(int, int)> flock = ::flock;
};

// The settings as a file on disk. A new text is written beside the file, synced and renamed over it.
class PosixSettingsFile final : public Engine::SettingsFile {
public:
    // The folder is made at the first save. Through a symbolic link, it is the target that gets replaced, also when
    // it does not exist yet; its folder is not made then.
    explicit PosixSettingsFile(const std::filesystem::path& path, FileCalls calls = {});
    PosixSettingsFile(const PosixSettingsFile&) = delete;
    PosixSettingsFile& operator=(const PosixSettingsFile&) = delete;
    ~PosixSettingsFile() override;

    // In the user's data folder; without a home folder, in the working folder, which is logged.
    static std::filesystem::path DefaultPath();

    // Keeps every other process off the file for as long as this object lives, through a lock on a file beside it:
    // false when another holds it. Where no lock can be had, as on a file system without locks or in a folder that
    // cannot be written to, it goes on without, and logs that. The lock goes with the process, however that ends.
    [[nodiscard]] bool LockForThisRun();

    std::string Name() const override { return path.string(); }
    std::string Read() override;
    void Replace(const std::string& text) override;
    std::string KeepAside() override;

private:
    // Made if need be; nothing, with the reason, when it cannot be.
    static std::optional<std::filesystem::path> DataFolder(std::string& failure);
    void RequireOrdinaryFile() const;
    void MakeFolder() const;

    // Before the path, which sets it.
    bool isThroughLink = false;
    std::filesystem::path path;
    FileCalls calls;
    int lock = -1;
};

}  // namespace Platform
