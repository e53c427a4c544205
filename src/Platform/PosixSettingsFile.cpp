#include "Platform/PosixSettingsFile.h"

#include <SDL_filesystem.h>
#include <fmt/core.h>
#include <sys/file.h>

#include <array>
#include <cerrno>
#include <memory>
#include <system_error>
#include <utility>

namespace Platform {
namespace {

namespace fs = std::filesystem;

constexpr mode_t OwnerOnly = S_IRUSR | S_IWUSR;
// Far beyond any real settings, which take a few KiB; it keeps a wrong path or a damaged file, which costs some thirty
// times its size once read, from filling the memory.
constexpr std::size_t MaxBytes = std::size_t{1} << 20;

// Runs a system call again when a signal interrupts it, and turns its failure into an exception.
template <class Call>
auto Checked(const char* action, Call call) {
    for (;;) {
        const auto result = call();
        if (result >= 0) return result;
        if (errno != EINTR) throw std::system_error(errno, std::generic_category(), action);
    }
}

class OpenFile {
public:
    OpenFile(const FileCalls& calls, const fs::path& path, int flags)
        : calls(calls),
          descriptor(Checked("open", [&] { return calls.open(path.c_str(), flags | O_CLOEXEC, OwnerOnly); })) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (descriptor >= 0) ::close(descriptor);
    }

    std::string ReadAll() const {
        std::string text;
        std::array<char, BUFSIZ> block{};
        while (const ssize_t count = Checked("read", [&] { return ::read(descriptor, block.data(), block.size()); })) {
            text.append(block.data(), static_cast<std::size_t>(count));
            if (text.size() > MaxBytes) throw std::runtime_error("the file is too large");
        }
        return text;
    }

    void WriteAll(std::string_view text) const {
        while (!text.empty()) {
            text.remove_prefix(Checked("write", [&] { return calls.write(descriptor, text.data(), text.size()); }));
        }
    }

    void Sync() const {
        Checked("sync", [&] { return calls.fsync(descriptor); });
    }

    // Until the file is closed. Where the file system has no locks the game does without.
    void Lock() const { ::flock(descriptor, LOCK_EX); }

    // Some file systems report a failed write only here.
    void Close() {
        if (calls.close(std::exchange(descriptor, -1)) < 0 && errno != EINTR) {
            throw std::system_error(errno, std::generic_category(), "close");
        }
    }

private:
    const FileCalls& calls;
    int descriptor;
};

fs::path Resolved(const fs::path& path) {
    std::error_code error;
    fs::path resolved = fs::weakly_canonical(fs::absolute(path, error), error);
    return error ? path : resolved;
}

}  // namespace

PosixSettingsFile::PosixSettingsFile(const fs::path& path, FileCalls calls)
    : path(Resolved(path)), calls(std::move(calls)) {}

fs::path PosixSettingsFile::DefaultPath() {
    const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetPrefPath(nullptr, "lumenfold"), SDL_free);
    return folder ? fs::path(folder.get()) / "settings.txt" : "lumenfold-settings.txt";
}

// A folder or a device must be neither waited on nor renamed over.
void PosixSettingsFile::RequireOrdinaryFile() const {
    const fs::file_status status = fs::status(path);
    if (fs::exists(status) && !fs::is_regular_file(status)) throw std::runtime_error("it is not an ordinary file");
}

std::string PosixSettingsFile::Read() {
    RequireOrdinaryFile();
    return fs::exists(path) ? OpenFile(calls, path, O_RDONLY).ReadAll() : "";
}

void PosixSettingsFile::Replace(const std::string& text) {
    RequireOrdinaryFile();
    fs::create_directories(path.parent_path());
    // The temporary file has one name, so that kills leave no litter; the lock keeps a second game out of it.
    const OpenFile folder(calls, path.parent_path(), O_RDONLY | O_DIRECTORY);
    folder.Lock();

    const fs::path temporary = path.string() + ".new";
    ::unlink(temporary.c_str());
    try {
        OpenFile file(calls, temporary, O_WRONLY | O_CREAT | O_EXCL);
        file.WriteAll(text);
        file.Sync();
        file.Close();
        Checked("rename", [&] { return calls.rename(temporary.c_str(), path.c_str()); });
    } catch (const std::system_error&) {
        ::unlink(temporary.c_str());
        throw;
    }
    folder.Sync();
}

std::string PosixSettingsFile::KeepAside() {
    RequireOrdinaryFile();
    for (int number = 1;; ++number) {
        std::string aside = fmt::format("{}.damaged-{}", path.string(), number);
        if (fs::exists(fs::symlink_status(aside))) continue;
        // A second name leaves the file in its place until it is replaced, but not every file system allows one.
        if (calls.link(path.c_str(), aside.c_str()) < 0 && fs::exists(path)) {
            Checked("rename", [&] { return calls.rename(path.c_str(), aside.c_str()); });
        }
        return aside;
    }
}

}  // namespace Platform
