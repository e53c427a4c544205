#include <gmock/gmock.h>
#include <poll.h>
#include <sys/wait.h>

#include <csignal>
#include <random>

#include "Engine/Settings/Settings.h"
#include "Platform/PosixSettingsFile.h"
#include "Support/LogWatch.h"
#include "Support/Rounds.h"
#include "Support/ScratchFolder.h"
#include "Support/Waiting.h"

using namespace Engine;
using namespace Platform;
namespace fs = std::filesystem;

namespace {

const std::string OldText = "\"Run\" = 1\n";
const std::string NewText = "\"Run\" = 2\n";

class SettingsFileTest : public testing::Test {
public:
    // Each call is noted, and the one numbered `failingCall` fails. Writes take four bytes at a time.
    FileCalls WatchedCalls() {
        const auto watched = [this](const char* name, auto call) {
            return [this, name, call](auto... arguments) -> ssize_t {
                made.emplace_back(name);
                if (made.size() != failingCall) return call(arguments...);
                errno = failure;
                return -1;
            };
        };
        const FileCalls real;
        const auto slowWrite = [](int file, const void* bytes, std::size_t count) {
            return write(file, bytes, std::min<std::size_t>(count, 4));
        };
        return {watched("open", real.open),   watched("write", slowWrite),    watched("fsync", real.fsync),
                watched("close", real.close), watched("rename", real.rename), watched("link", real.link)};
    }

    void FailCall(std::size_t number) {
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
    const std::string awkward = " \"a\" = \\n\n\r\tperché ";
    PosixSettingsFile file(folder / "not/yet/settings");
    {
        SettingsStore store(file);
        store.SetInt("Least", INT_MIN);
        store.SetString(awkward, awkward);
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
    EXPECT_THAT(made,
                testing::ElementsAre("open", "open", "write", "write", "write", "fsync", "close", "rename", "fsync"));
    EXPECT_EQ(folder.Read("settings"), NewText);
}

TEST_F(SettingsFileTest, EachFailingCallIsReportedLeavesAWholeFileAndIsMadeGoodByTheNextSave) {
    for (std::size_t number = 1;; ++number) {
        folder.Write("settings", OldText);
        FailCall(0);
        PosixSettingsFile file(folder / "settings", WatchedCalls());
        SettingsStore store(file);
        store.SetInt("Run", 2);
        FailCall(number);
        store.Save();
        if (made.size() < number) break;

        SCOPED_TRACE(made.back());
        const bool wasRenamed = made.back() == "fsync" && made.end()[-2] == "rename";
        EXPECT_TRUE(log.TakeError("cannot save the settings"));
        EXPECT_EQ(folder.Read("settings"), wasRenamed ? NewText : OldText);
        EXPECT_FALSE(fs::exists(folder / "settings.new"));
        FailCall(0);
        store.Save();
        EXPECT_THAT(made, testing::Contains("rename"));
        EXPECT_EQ(folder.Read("settings"), NewText);
    }
}

TEST_F(SettingsFileTest, ASignalDoesNotFailASave) {
    failure = EINTR;
    FailCall(4);
    PosixSettingsFile(folder / "settings", WatchedCalls()).Replace(NewText);
    EXPECT_EQ(folder.Read("settings"), NewText);
}

TEST_F(SettingsFileTest, ADamagedFileIsUsedAsFarAsItGoesAndKeptAside) {
    PosixSettingsFile file(folder / "settings");
    const std::vector<std::string> damages{"\"B\" = 99999999999", "\"B\" = \"cut", "\"B\" = \"x\" y", "\"B\\", "B = 1",
                                           {"\0\xFF", 2}};
    for (const std::string& damage : damages) {
        folder.Write("settings", "\"A\" = 1\n" + damage + "\n\"C\" = \"three\"\r\n");
        SettingsStore store(file);
        EXPECT_TRUE(log.TakeError("damaged at line 2")) << damage;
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
    calls.link = [](const char*, const char*) { return -1; };
    PosixSettingsFile file(folder / "settings", calls);
    FailCall(1);
    SettingsStore store(file);
    EXPECT_TRUE(log.TakeError("cannot read the settings"));

    store.SetInt("Run", 2);
    FailCall(1);
    store.Save();
    EXPECT_TRUE(log.TakeError("cannot save the settings"));
    EXPECT_EQ(folder.Read("settings"), OldText);
    store.Save();
    EXPECT_EQ(folder.Read("settings.damaged-1"), OldText);
    EXPECT_EQ(folder.Read("settings"), NewText);
}

TEST_F(SettingsFileTest, ALinkIsFollowedAndWhatIsNoFileIsLeftAlone) {
    folder.Write("target", OldText);
    fs::create_symlink(folder / "target", folder / "link");
    PosixSettingsFile(folder / "link").Replace(NewText);
    EXPECT_EQ(folder.Read("target"), NewText);

    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), S_IRWXU), 0);
    PosixSettingsFile pipe(folder / "pipe");
    SettingsStore(pipe).SetInt("Run", 2);
    EXPECT_TRUE(log.TakeError("cannot read"));
    EXPECT_TRUE(log.TakeError("cannot save"));
    EXPECT_TRUE(fs::is_fifo(folder / "pipe"));
}

TEST_F(SettingsFileTest, AKillInTheMiddleOfSavingLeavesOneWholeSave) {
    PosixSettingsFile file(folder / "settings");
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
            saveNext(store);
            close(hasSaved[1]);
            for (;;) saveNext(store);
        }
        close(hasSaved[1]);
        {
            // Killed however the wait ends.
            const struct Killed {
                pid_t child;
                ~Killed() {
                    kill(child, SIGKILL);
                    waitpid(child, nullptr, 0);
                }
            } killed{child};
            pollfd closed{.fd = hasSaved[0], .events = POLLIN};
            WaitUntil(Patience, "the first save of the child", [&] { return poll(&closed, 1, 0) > 0; });
            char nothing = 0;
            EXPECT_EQ(read(hasSaved[0], &nothing, 1), 0);
            close(hasSaved[0]);
            usleep(std::mt19937(seed)() % 5000);
        }

        const SettingsStore survivor(file);
        ASSERT_GT(survivor.GetInt("A"), lastGeneration);
        lastGeneration = survivor.GetInt("A");
        ASSERT_EQ(survivor.GetInt("Z"), lastGeneration);
    });
}

}  // namespace
