/*
 * Checks that the player's settings outlive failing calls, damaged text, links, kills and a second
 * copy of the game. Most tests put a SettingsStore over a PosixSettingsFile in a scratch folder,
 * then compare the file with the text expected and ask LogWatch what was reported. The store reads
 * the file when it is made and writes its changes when it is saved or destroyed. The fixture's
 * file calls note their order and can fail one by number. Tests with several processes fork real
 * children, which signal through pipes, in part just by closing them.
 */
#include <gmock/gmock.h>
#include <poll.h>
#include <sys/wait.h>

#include <array>
#include <csignal>
#include <optional>
#include <random>

#include "Engine/Settings/Settings.h"
#include "Platform/PosixSettingsFile.h"
#include "Support/LogWatch.h"
#include "Support/Rounds.h"
#include "Support/ScopedVariable.h"
#include "Support/ScratchFolder.h"
#include "Support/Waiting.h"

using namespace Engine;
using namespace Platform;
namespace fs = std::filesystem;

namespace {

const std::string OldText = "\"Run\" = 1\n";
const std::string NewText = "\"Run\" = 2\n";

// A byte from a child's pipe, or nothing once the child has closed it; as long as the tests' patience at most.
std::optional<char> ReadFromChild(int pipe, std::string_view what) {
    pollfd ready{.fd = pipe, .events = POLLIN};
    // The deadline is WaitUntil's, so poll itself does not wait. It also returns above 0 when the
    // other end is closed, although only POLLIN is asked for.
    WaitUntil(Patience, what, [&] { return poll(&ready, 1, 0) > 0; });
    char byte = 0;
    // At the end of the pipe read gives 0. That end comes only once every copy of the writing end
    // is closed, so callers close their own first.
    if (read(pipe, &byte, 1) == 1) return byte;
    return {};
}

// Kills the child however the test leaves the scope.
struct KilledAtEnd {
    explicit KilledAtEnd(pid_t child) : child(child) {}
    KilledAtEnd(const KilledAtEnd&) = delete;
    KilledAtEnd& operator=(const KilledAtEnd&) = delete;
    ~KilledAtEnd() {
        kill(child, SIGKILL);
        // Waiting does more than clear the child away: once this returns, its files are closed and
        // its locks gone, which the tests rely on right after the scope.
        waitpid(child, nullptr, 0);
    }

    pid_t child;
};

class SettingsFileTest : public testing::Test {
public:
    // Each call is noted, and the one numbered `failingCall` fails. Writes take four bytes at a time.
    FileCalls WatchedCalls() {
        // Wraps one call. The name is noted first, so the size of `made` is the number of this
        // call, counted from 1, and a failingCall of 0 hits none. The call that fails is not made
        // at all; it only sets errno and returns -1.
        const auto watched = [this](const char* name, auto call) {
            return [this, name, call](auto... arguments) -> ssize_t {
                made.emplace_back(name);
                if (made.size() != failingCall) return call(arguments...);
                errno = failure;
                return -1;
            };
        };
        const FileCalls real;
        // Forces short writes: the 10 bytes of NewText need three, of 4, 4 and 2 bytes.
        const auto slowWrite = [](int file, const void* bytes, std::size_t count) {
            return write(file, bytes, std::min<std::size_t>(count, 4));
        };
        return {watched("open", real.open),   watched("write", slowWrite),    watched("fsync", real.fsync),
                watched("close", real.close), watched("rename", real.rename), watched("link", real.link)};
    }

    void FailCall(std::size_t number) {
        // Forgetting the earlier calls makes the number count from here on.
        made.clear();
        failingCall = number;
    }

    LogWatch log;
    ScratchFolder folder;
    std::vector<std::string> made;
    std::size_t failingCall = 0;
    int failure = EIO;
};

TEST_F(SettingsFileTest, WhatWasWrittenIsThereInTheNextRunEvenWithoutASave) {
    // Quotes, a written backslash and n beside a real line end, blanks at both ends and a letter
    // outside ASCII: a store that did not escape or keep them exactly would give back something
    // else.
    const std::string awkward = " \"a\" = \\n\n\r\tperché ";
    PosixSettingsFile file(folder / "not/yet/settings");
    {
        // No Save here: leaving the block destroys the store, and that must write the changes,
        // making the missing folders as well.
        SettingsStore store(file);
        store.SetInt("Least", INT_MIN);
        store.SetString(awkward, awkward);
        // An empty name is a name like others, and the text 12 stays a text: below, GetInt gives
        // its default of 7 for it.
        store.SetString("", "12");
        store.SetInt("Gone", 1);
        store.Delete("Gone");
    }
    const SettingsStore store(file);
    EXPECT_EQ(store.GetInt("Least"), INT_MIN);
    EXPECT_EQ(store.GetString(awkward), awkward);
    EXPECT_EQ(store.GetString(""), "12");
    EXPECT_EQ(store.GetInt("", 7), 7);
    EXPECT_FALSE(store.Has("Gone"));
}

TEST_F(SettingsFileTest, ASaveSyncsBeforeAndAfterTheRenameAndIsSkippedWhenNothingChanged) {
    PosixSettingsFile file(folder / "settings", WatchedCalls());
    SettingsStore store(file);
    for (int save = 0; save < 2; ++save) {
        store.SetInt("Run", 2);
        store.Save();
    }
    // One round of calls for two saves, as the second sets the value that is already there. The
    // first fsync has the new text on the disk before the rename gives it the name, and the second
    // makes the rename itself last.
    EXPECT_THAT(made,
                testing::ElementsAre("open", "open", "write", "write", "write", "fsync", "close", "rename", "fsync"));
    EXPECT_EQ(folder.Read("settings"), NewText);
}

TEST_F(SettingsFileTest, EachFailingCallIsReportedLeavesAWholeFileAndIsMadeGoodByTheNextSave) {
    // Goes through the calls of a save one by one and has no end of its own: it stops when a save
    // needs fewer calls than `number`, so that none failed.
    for (std::size_t number = 1;; ++number) {
        folder.Write("settings", OldText);
        // Reading has to succeed. The calls are counted anew just before Save, so `number` means a
        // call of the save.
        FailCall(0);
        PosixSettingsFile file(folder / "settings", WatchedCalls());
        SettingsStore store(file);
        store.SetInt("Run", 2);
        FailCall(number);
        store.Save();
        if (made.size() < number) break;

        SCOPED_TRACE(made.back());
        // When the fsync after the rename fails, the new text already has the name; after any
        // other failure the old text must be whole. A lone first call is an open, so && keeps [-2]
        // from reaching before the start.
        const bool wasRenamed = made.back() == "fsync" && made.end()[-2] == "rename";
        EXPECT_TRUE(log.TakeError("cannot save the settings"));
        EXPECT_EQ(folder.Read("settings"), wasRenamed ? NewText : OldText);
        EXPECT_FALSE(fs::exists(folder / "settings.new"));
        // The store must still hold its change as unsaved, even where the rename went through, or
        // this second save would make no calls.
        FailCall(0);
        store.Save();
        EXPECT_THAT(made, testing::Contains("rename"));
        EXPECT_EQ(folder.Read("settings"), NewText);
    }
}

TEST_F(SettingsFileTest, ASignalDoesNotFailASave) {
    failure = EINTR;
    // Only the fourth call gives EINTR. The repeated call is the fifth, and goes through.
    FailCall(4);
    PosixSettingsFile(folder / "settings", WatchedCalls()).Replace(NewText);
    EXPECT_EQ(folder.Read("settings"), NewText);
}

TEST_F(SettingsFileTest, ADamagedFileIsUsedAsFarAsItGoesAndKeptAside) {
    PosixSettingsFile file(folder / "settings");
    // A number too large for an int, a string without its end, text behind a value, a name cut in
    // an escape, a name without quotes, and two bytes that are no text, with their length given to
    // keep the zero.
    const std::vector<std::string> damages{"\"B\" = 99999999999", "\"B\" = \"cut", "\"B\" = \"x\" y", "\"B\\", "B = 1",
                                           {"\0\xFF", 2}};
    for (const std::string& damage : damages) {
        folder.Write("settings", "\"A\" = 1\n" + damage + "\n\"C\" = \"three\"\r\n");
        SettingsStore store(file);
        EXPECT_TRUE(log.TakeError("damaged at line 2")) << damage;
        // A change is needed for the save to write. The save leaves out the damaged line and gives
        // the CRLF line a plain end; the damaged line lives on in a numbered copy, one for each
        // round.
        store.SetInt("A", store.GetInt("A") + 1);
        store.Save();
        EXPECT_EQ(folder.Read("settings"), "\"A\" = 2\n\"C\" = \"three\"\n");
    }
    for (std::size_t index = 0; index < damages.size(); ++index) {
        EXPECT_THAT(folder.Read("settings.damaged-" + std::to_string(index + 1)), testing::HasSubstr(damages[index]));
    }
}

// Read whole, settings cost some thirty times their size; real ones take a few KiB.
TEST_F(SettingsFileTest, AFileOfMoreThanOneMiBIsNotReadAndIsReplacedByTheNextSave) {
    // 10 bytes more than 1 MiB. The padding is blank lines, so only the size can be the reason for
    // the refusal, and even the good first line is not used.
    const std::string huge = OldText + std::string(std::size_t{1} << 20, '\n');
    folder.Write("settings", huge);
    PosixSettingsFile file(folder / "settings");
    SettingsStore store(file);
    EXPECT_TRUE(
        log.TakeError("cannot read the settings in " + (folder / "settings").string() + ": the file is too large"));
    EXPECT_EQ(store.GetInt("Run", 0), 0);
    store.SetInt("Run", 2);
    store.Save();
    EXPECT_EQ(folder.Read("settings"), NewText);
}

TEST_F(SettingsFileTest, AnUnreadableFileIsNotReplacedUntilItHasBeenKeptAside) {
    folder.Write("settings", OldText);
    FileCalls calls = WatchedCalls();
    // Keeping the file aside has to manage without a hard link here, and still settings.damaged-1
    // is there in the end.
    calls.link = [](const char*, const char*) { return -1; };
    PosixSettingsFile file(folder / "settings", calls);
    FailCall(1);
    SettingsStore store(file);
    EXPECT_TRUE(log.TakeError("cannot read the settings"));

    store.SetInt("Run", 2);
    // The save fails at its first call and must leave the old text in place. The next save goes
    // through, as its calls have higher numbers.
    FailCall(1);
    store.Save();
    EXPECT_TRUE(log.TakeError("cannot save the settings"));
    EXPECT_EQ(folder.Read("settings"), OldText);
    store.Save();
    EXPECT_EQ(folder.Read("settings.damaged-1"), OldText);
    EXPECT_EQ(folder.Read("settings"), NewText);
}

TEST_F(SettingsFileTest, ALinkIsWrittenThroughAlsoBeforeItsTargetExistsAndWhatIsNoFileIsLeftAlone) {
    fs::create_directories(folder / "real");
    folder.Write("real/existing", OldText);
    struct Shape {
        const char* name;
        std::vector<std::pair<std::string, std::string>> links;
        const char* target;
    };
    // The first link of each row is the one opened. A relative target counts from the folder of
    // its link, so real/link to ../outside means `outside` in the scratch folder.
    const std::vector<Shape> shapes{
        {"to a file", {{"link", "real/existing"}}, "real/existing"},
        {"to no file yet", {{"link", "real/missing"}}, "real/missing"},
        {"by an absolute path", {{"link", (folder / "real/absolute").string()}}, "real/absolute"},
        {"through a chain", {{"link", "hop"}, {"hop", "real/../real/chained"}}, "real/chained"},
        {"from another folder", {{"real/link", "../outside"}}, "outside"},
    };
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.name);
        for (const auto& [name, target] : shape.links) fs::create_symlink(target, folder / name);
        PosixSettingsFile file(folder / shape.links.front().first);
        // The store is a temporary, so it has saved by the end of this line.
        SettingsStore(file).SetInt("Run", 2);
        EXPECT_EQ(folder.Read(shape.target), NewText);
        // A rename onto the link's own name would have put a file in its place.
        for (const auto& [name, target] : shape.links) EXPECT_TRUE(fs::is_symlink(folder / name)) << name;
        for (const auto& [name, target] : shape.links) fs::remove(folder / name);
    }

    // Where the folder that it points into is missing, say a drive that is not there, nothing is made.
    fs::create_symlink(folder / "unplugged/settings", folder / "link");
    // Temporaries go in reverse order, so the store is destroyed before the file object that its
    // last save still needs.
    SettingsStore(*std::make_unique<PosixSettingsFile>(folder / "link")).SetInt("Run", 2);
    EXPECT_TRUE(log.TakeError("cannot save"));
    EXPECT_FALSE(fs::exists(folder / "unplugged"));
    EXPECT_TRUE(fs::is_symlink(folder / "link"));
    fs::remove(folder / "link");

    // A loop is refused, and left as it is.
    fs::create_symlink("loop", folder / "loop");
    SettingsStore(*std::make_unique<PosixSettingsFile>(folder / "loop")).SetInt("Run", 2);
    EXPECT_TRUE(log.TakeError("cannot read"));
    EXPECT_TRUE(log.TakeError("cannot save"));
    EXPECT_TRUE(fs::is_symlink(folder / "loop"));

    // Opened plainly for reading, a pipe with no writer would make the test hang.
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), S_IRWXU), 0);
    PosixSettingsFile pipe(folder / "pipe");
    SettingsStore(pipe).SetInt("Run", 2);
    EXPECT_TRUE(log.TakeError("cannot read"));
    EXPECT_TRUE(log.TakeError("cannot save"));
    EXPECT_TRUE(fs::is_fifo(folder / "pipe"));
}

TEST_F(SettingsFileTest, AByteOrderMarkCostsNoSettingAndNoDamagedCopy) {
    PosixSettingsFile file(folder / "settings");
    for (const std::string& text : {"\xEF\xBB\xBF" + OldText, std::string("\xEF\xBB\xBF\r\n") + OldText}) {
        folder.Write("settings", text);
        SettingsStore store(file);
        EXPECT_EQ(store.GetInt("Run"), 1);
        store.SetInt("Run", 2);
        store.Save();
        EXPECT_EQ(folder.Read("settings"), NewText);
    }
    // Only at the start: elsewhere it belongs to no setting.
    folder.Write("settings", OldText + "\xEF\xBB\xBF\"B\" = 1\n");
    EXPECT_FALSE(SettingsStore(file).Has("B"));
    EXPECT_TRUE(log.TakeError("damaged at line 2"));
    // Copies are numbered, so a second one would show that a byte order mark at the start had also
    // caused one.
    EXPECT_FALSE(fs::exists(folder / "settings.damaged-2"));
}

TEST_F(SettingsFileTest, OneProcessAtATimeHoldsAFileWhicheverNameItIsGivenAndHoweverTheLastOneEnded) {
    // A lock file left by an earlier run is no lock.
    folder.Write("settings.lock", "");
    auto first = std::make_unique<PosixSettingsFile>(folder / "settings");
    ASSERT_TRUE(first->LockForThisRun());
    fs::create_symlink("settings", folder / "link");
    for (const char* name : {"settings", "link", "./settings"}) {
        // Refused within the same process too, as a flock lock belongs to the open file and not to
        // the process.
        EXPECT_FALSE(PosixSettingsFile(folder / name).LockForThisRun()) << name;
    }
    EXPECT_TRUE(PosixSettingsFile(folder / "other").LockForThisRun());
    first.reset();

    // A process that is killed lets go.
    std::array<int, 2> hasLocked{};
    ASSERT_EQ(pipe(hasLocked.data()), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        PosixSettingsFile file(folder / "settings");
        if (!file.LockForThisRun()) _exit(1);
        // Closing is the signal that the lock is held; nothing is written. The parent closes its
        // own copy below, as otherwise the pipe would never end.
        close(hasLocked[1]);
        for (;;) pause();
    }
    close(hasLocked[1]);
    {
        const KilledAtEnd killed{child};
        EXPECT_FALSE(ReadFromChild(hasLocked[0], "the child to lock the file"));
        close(hasLocked[0]);
        // The pipe also ends if the child gave up without the lock; this check tells the two
        // apart.
        EXPECT_FALSE(PosixSettingsFile(folder / "settings").LockForThisRun());
    }
    EXPECT_TRUE(PosixSettingsFile(folder / "settings").LockForThisRun());
    EXPECT_EQ(log.Count("cannot lock"), 0);
}

// As a double click on the desktop entry, or a script, may start them.
TEST_F(SettingsFileTest, OfManyCopiesStartedAtOnceOnOneFileExactlyOneHoldsIt) {
    constexpr int Copies = 8;
    Rounds{.shortForm = 5, .longForm = 300}.Play([&](unsigned seed) {
        // Each round starts without the lock file, so that the copies race to make it as well as
        // to lock it.
        fs::remove(folder / "settings.lock");
        std::array<int, 2> results{};
        std::array<int, 2> release{};
        ASSERT_EQ(pipe(results.data()), 0);
        ASSERT_EQ(pipe(release.data()), 0);
        std::vector<pid_t> copies;
        for (int copy = 0; copy < Copies; ++copy) {
            const pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                // A copy that kept this end open would itself keep its read below from ending.
                close(release[1]);
                usleep(std::mt19937(seed + copy)() % 2000);
                // Some by a name of their own for it.
                PosixSettingsFile file(folder / (copy % 2 == 0 ? "settings" : "./settings"));
                const char won = file.LockForThisRun() ? 1 : 0;
                if (write(results[1], &won, 1) != 1) _exit(2);
                // Holds on until all have tried.
                char nothing = 0;
                // Blocks until the parent closes its end. A winner that left early would free the
                // lock, and a copy that tried late would win too.
                _exit(read(release[0], &nothing, 1) == 0 ? 0 : 3);
            }
            copies.push_back(child);
        }
        close(results[1]);
        close(release[0]);
        int holders = 0;
        int answers = 0;
        for (; answers < Copies; ++answers) {
            const auto won = ReadFromChild(results[0], "every copy to try the lock");
            // The pipe ended before all had answered, so a copy died. Had the parent kept
            // results[1] open, it would wait here until the deadline.
            if (!won) break;
            holders += *won;
        }
        close(results[0]);
        close(release[1]);
        for (const pid_t child : copies) waitpid(child, nullptr, 0);
        ASSERT_EQ(answers, Copies);
        ASSERT_EQ(holders, 1);
    });
}

TEST_F(SettingsFileTest, WhereNoLockCanBeHadTheGameGoesOnAndSaysSo) {
    struct Case {
        const char* name;
        // openFailure fails each open that may write, lockFailure each flock, and 0 leaves the
        // real call. isLocked says whether a second copy is then kept out.
        int openFailure;
        int lockFailure;
        bool isLocked;
    };
    // A read-only folder may still hold the lock file of an earlier run, which can be locked as it is.
    const std::vector<Case> cases{{"no locks on the file system", 0, ENOLCK, false},
                                  {"locks not offered", 0, EOPNOTSUPP, false},
                                  {"a read-only folder", EROFS, 0, true},
                                  {"a folder that is not one's own", EACCES, 0, true},
                                  {"a lock file that cannot be made", EIO, 0, false}};
    folder.Write("settings.lock", "");
    for (const Case& shape : cases) {
        SCOPED_TRACE(shape.name);
        FileCalls calls;
        calls.open = [&](const char* path, int flags, mode_t mode) {
            // Opens for reading go through, so a lock file that is already there can still be
            // opened and locked, as flock asks for no write access.
            if (shape.openFailure != 0 && (flags & O_ACCMODE) != O_RDONLY) {
                errno = shape.openFailure;
                return -1;
            }
            return ::open(path, flags, mode);
        };
        calls.flock = [&](int descriptor, int operation) {
            if (shape.lockFailure == 0) return ::flock(descriptor, operation);
            errno = shape.lockFailure;
            return -1;
        };
        PosixSettingsFile file(folder / "settings", calls);
        EXPECT_TRUE(file.LockForThisRun());
        EXPECT_EQ(log.Count("cannot lock " + (folder / "settings.lock").string()), shape.isLocked ? 0 : 1);
        // A second object with the real calls gets the lock exactly when the first one had none.
        EXPECT_EQ(PosixSettingsFile(folder / "settings").LockForThisRun(), !shape.isLocked);
        log.messages.clear();
    }
}

// The lock file stands beside the settings, which only an ordinary file leaves to the game.
TEST_F(SettingsFileTest, WhatIsNoOrdinaryFileGetsNoLockFileBesideIt) {
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), S_IRWXU), 0);
    fs::create_directories(folder / "folder");
    fs::create_symlink("/dev/null", folder / "device");
    for (const char* name : {"device", "pipe", "folder"}) {
        SCOPED_TRACE(name);
        std::vector<std::string> opened;
        FileCalls calls;
        calls.open = [&](const char* path, int flags, mode_t mode) {
            opened.emplace_back(path);
            return ::open(path, flags, mode);
        };
        PosixSettingsFile file(folder / name, calls);
        EXPECT_TRUE(file.LockForThisRun());
        EXPECT_EQ(log.Count("it is not an ordinary file: a second copy of the game on it would not be noticed"), 1);
        // The kind of file must be found out without opening anything; opening the pipe could
        // block.
        EXPECT_THAT(opened, testing::IsEmpty());
        log.messages.clear();
    }
    EXPECT_FALSE(fs::exists(folder / "pipe.lock"));
    EXPECT_FALSE(fs::exists(folder / "folder.lock"));
}

TEST_F(SettingsFileTest, WithoutAHomeFolderTheSettingsAreKeptInTheWorkingFolderAndTheLogSaysWhere) {
    // Given back as they were, however the test ends.
    const ScopedVariable keptHome("HOME", folder.path), keptData("XDG_DATA_HOME", "");
    const fs::path here = fs::current_path() / "lumenfold-settings.txt";
    unsetenv("XDG_DATA_HOME");
    // Unset; a folder where none can be made, even by root; a file.
    folder.Write("file", "");
    for (const std::optional<std::string>& value :
         {std::optional<std::string>(), std::optional<std::string>("/proc/self"),
          std::optional((folder / "file").string())}) {
        value ? setenv("HOME", value->c_str(), 1) : unsetenv("HOME");
        EXPECT_EQ(PosixSettingsFile::DefaultPath(), here) << value.value_or("unset");
        EXPECT_EQ(log.Count("the settings are kept in " + here.string()), 1) << value.value_or("unset");
        log.messages.clear();
    }
    setenv("HOME", folder.path.c_str(), 1);
    EXPECT_EQ(PosixSettingsFile::DefaultPath(), folder / ".local/share/lumenfold/settings.txt");

    // A data folder that is empty or relative counts as unset. A relative one would be made in the working folder.
    const fs::path relative = fs::current_path() / "lumenfold-relative-data";
    // What an earlier run may have left would make the last check on this folder fail.
    fs::remove_all(relative);
    for (const char* data : {"", "lumenfold-relative-data", "."}) {
        setenv("XDG_DATA_HOME", data, 1);
        EXPECT_EQ(PosixSettingsFile::DefaultPath(), folder / ".local/share/lumenfold/settings.txt") << data;
        // The data folder still counts as unset, and now HOME is missing too, so only the working
        // folder is left.
        unsetenv("HOME");
        EXPECT_EQ(PosixSettingsFile::DefaultPath(), here) << data;
        EXPECT_EQ(log.Count("HOME is not set to a folder): the settings are kept in " + here.string()), 1);
        setenv("HOME", folder.path.c_str(), 1);
        log.messages.clear();
    }
    EXPECT_FALSE(fs::exists(relative));
    setenv("XDG_DATA_HOME", (folder / "data").c_str(), 1);
    EXPECT_EQ(PosixSettingsFile::DefaultPath(), folder / "data/lumenfold/settings.txt");
    EXPECT_EQ(log.Count("settings are kept"), 0);
}

// Whether the game makes the data folder or leaves that to SDL, each folder made on the way is the player's alone.
TEST_F(SettingsFileTest, TheDataFolderIsMadeForThePlayerAloneAndAFolderThatExistsKeepsItsMode) {
    const ScopedVariable keptHome("HOME", folder.path), keptData("XDG_DATA_HOME", "");
    const auto modeOf = [](const fs::path& path) {
        struct stat status {};
        EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
        return status.st_mode & 07777;
    };
    for (const char* data : std::initializer_list<const char*>{"", "relative", nullptr}) {
        SCOPED_TRACE(data ? fmt::format("XDG_DATA_HOME=\"{}\"", data) : "XDG_DATA_HOME unset");
        const fs::path home = folder / (data ? fmt::format("home-{}", data) : "home-unset");
        fs::create_directories(home / ".local");
        // A mode that neither 0700 nor a usual umask would give, so that a change to it shows.
        fs::permissions(home / ".local", fs::perms(0751));
        setenv("HOME", home.c_str(), 1);
        data ? setenv("XDG_DATA_HOME", data, 1) : unsetenv("XDG_DATA_HOME");
        EXPECT_EQ(PosixSettingsFile::DefaultPath(), home / ".local/share/lumenfold/settings.txt");
        EXPECT_EQ(modeOf(home / ".local/share"), 0700u);
        EXPECT_EQ(modeOf(home / ".local/share/lumenfold"), 0700u);
        EXPECT_EQ(modeOf(home / ".local"), 0751u);
    }
    EXPECT_EQ(log.Count("settings are kept"), 0);
}

TEST_F(SettingsFileTest, AKillInTheMiddleOfSavingLeavesOneWholeSave) {
    PosixSettingsFile file(folder / "settings");
    // A and Z get the same number, with a filler of 20'000 bytes set between them, so a file put
    // together from two saves would show two different numbers.
    const auto saveNext = [](SettingsStore& store) {
        const int generation = store.GetInt("A") + 1;
        store.SetInt("A", generation);
        store.SetString("Filler", std::string(20'000, 'x'));
        store.SetInt("Z", generation);
        store.Save();
    };

    int lastGeneration = 0;
    Rounds{.shortForm = 25, .longForm = 1000}.Play([&](unsigned seed) {
        std::array<int, 2> hasSaved{};
        ASSERT_EQ(pipe(hasSaved.data()), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            SettingsStore store(file);
            // The first save is done before the pipe is closed, so each round leaves at least one
            // more. If the last number was 12, the survivor must have 13 or more.
            saveNext(store);
            close(hasSaved[1]);
            for (;;) saveNext(store);
        }
        close(hasSaved[1]);
        {
            const KilledAtEnd killed{child};
            EXPECT_FALSE(ReadFromChild(hasSaved[0], "the first save of the child"));
            close(hasSaved[0]);
            // The kill at the end of the scope lands after up to 5 ms of further saves, at a point
            // that the seed varies.
            usleep(std::mt19937(seed)() % 5000);
        }

        const SettingsStore survivor(file);
        ASSERT_GT(survivor.GetInt("A"), lastGeneration);
        lastGeneration = survivor.GetInt("A");
        ASSERT_EQ(survivor.GetInt("Z"), lastGeneration);
    });
}

}  // namespace
