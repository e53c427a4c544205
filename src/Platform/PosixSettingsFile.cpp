#include "Platform/PosixSettingsFile.h"

#include <SDL_filesystem.h>
#include <fmt/core.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <system_error>
#include <utility>

#include "Engine/Core/Log.h"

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
    void Lock() const { calls.flock(descriptor, LOCK_EX); }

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

// As the system follows links: a link to a file that does not exist yet leads to where that file is to be.
fs::path Resolved(const fs::path& path, bool& isThroughLink) {
    // The system's own bound, past which it reports a loop.
    constexpr int MostLinks = 40;
    std::error_code error;
    fs::path resolved = fs::weakly_canonical(fs::absolute(path, error), error);
    if (error) return path;
    for (int links = 0; links < MostLinks && fs::is_symlink(fs::symlink_status(resolved, error)); ++links) {
        const fs::path target = fs::read_symlink(resolved, error);
        if (error) break;
        resolved = fs::weakly_canonical(resolved.parent_path() / target, error);
        if (error) return path;
        isThroughLink = true;
    }
    return resolved;
}

// Each folder that is missing on the way, for the owner alone, as the system's tools make a private data folder; one
// that exists keeps its mode.
void MakePrivateFolders(const fs::path& folder, std::error_code& error) {
    fs::path made;
    for (const fs::path& part : folder) {
        made /= part;
        if (::mkdir(made.c_str(), S_IRWXU) < 0 && errno != EEXIST) {
            error.assign(errno, std::generic_category());
            return;
        }
    }
    if (!fs::is_directory(folder, error) && !error) error = std::make_error_code(std::errc::not_a_directory);
}

}  // namespace

PosixSettingsFile::PosixSettingsFile(const fs::path& path, FileCalls calls)
    : path(Resolved(path, isThroughLink)), calls(std::move(calls)) {}

PosixSettingsFile::~PosixSettingsFile() {
    if (lock >= 0) ::close(lock);
}

fs::path PosixSettingsFile::DefaultPath() {
    std::string failure;
    if (const auto folder = DataFolder(failure)) return *folder / "settings.txt";
    std::error_code ignored;
    fs::path here = fs::absolute("lumenfold-settings.txt", ignored);
    Log::Warning("there is no data folder for the game ({}): the settings are kept in {}", failure, here.string());
    return here;
}

// SDL takes any XDG_DATA_HOME as it stands, but the rule that defines it says that one that is empty or relative counts
// as unset: an empty one would put the game's folder at the root, and a relative one under the working folder.
std::optional<fs::path> PosixSettingsFile::DataFolder(std::string& failure) {
    const char* data = std::getenv("XDG_DATA_HOME");
    if (!data || fs::path(data).is_absolute()) {
        const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetPrefPath(nullptr, "lumenfold"), SDL_free);
        if (folder) return fs::path(folder.get());
        // HOME is unset, or its folder cannot be made or written to.
        failure = SDL_GetError();
        return {};
    }
    const char* home = std::getenv("HOME");
    if (!home || !fs::path(home).is_absolute()) {
        failure = "HOME is not set to a folder";
        return {};
    }
    fs::path folder = fs::path(home) / ".local/share/lumenfold";
    std::error_code error;
    MakePrivateFolders(folder, error);
    if (!error && ::access(folder.c_str(), W_OK) == 0) return folder;
    failure = fmt::format("{}: {}", folder.string(), error ? error.message() : std::strerror(errno));
    return {};
}

bool PosixSettingsFile::LockForThisRun() {
    const std::string lockPath = path.string() + ".lock";
    const auto goOnWithout = [&](const char* reason) {
        Log::Warning("cannot lock {}: {}: a second copy of the game on it would not be noticed", lockPath, reason);
        return true;
    };
    try {
        // A device or a folder in its place would get a lock file beside it, which is no place of the game's.
        RequireOrdinaryFile();
        MakeFolder();
    } catch (const std::runtime_error& error) {
        return goOnWithout(fmt::format("{}: {}", path.string(), error.what()).c_str());
    }
    int descriptor = calls.open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, OwnerOnly);
    const int openFailure = errno;
    // A read-only folder may hold the lock file of an earlier run, which can still be locked.
    if (descriptor < 0 && (openFailure == EACCES || openFailure == EROFS || openFailure == EPERM)) {
        descriptor = calls.open(lockPath.c_str(), O_RDONLY | O_CLOEXEC, 0);
    }
    if (descriptor < 0) return goOnWithout(std::strerror(openFailure));
    while (calls.flock(descriptor, LOCK_EX | LOCK_NB) < 0) {
        if (errno == EINTR) continue;
        const int failure = errno;
        ::close(descriptor);
        if (failure == EWOULDBLOCK) return false;
        return goOnWithout(std::strerror(failure));
    }
    if (lock >= 0) ::close(lock);
    lock = descriptor;
    return true;
}

// Through a link, the folder that it points into is the user's business.
void PosixSettingsFile::MakeFolder() const {
    if (!isThroughLink) fs::create_directories(path.parent_path());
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
    MakeFolder();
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
