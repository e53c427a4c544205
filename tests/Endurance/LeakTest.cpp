#include "Endurance/EnduranceTest.h"
#include "Endurance/Monkey.h"
#include "Engine/Routines/Scheduler.h"
#include "Engine/Tweens/TweenSystem.h"
#include "Support/Memory.h"

using namespace Engine;

namespace {

// A single scene object left behind by each load would come to more.
constexpr std::size_t SlackBytes = 8 * 1024;
constexpr int InputsPerChapter = 60;

using Census = std::map<std::string, std::size_t>;

Census TakeCensus() {
    Census census{{"tweens", TweenSystem::Current().LiveCount()},
                  {"routines", World::Current().GetScheduler().PendingCount()},
                  {"listeners", EventBase::LiveListeners()}};
    for (const SceneObject* root : Scenes().AllRoots()) census["objects"] += root->Subtree(Inactive::Include).size();
    return census;
}

class LeakTest : public EnduranceTest {
public:
    // Loads each chapter by way of its title, and leaves it in the middle of whatever a monkey has set going.
    void PlayLap() {
        for (unsigned number = 0; number < StoryChapters.size(); ++number) {
            Dice dice(number);
            world->random.seed(number);
            SaveGameAt(StoryChapters[number], dice);
            Scenes().LoadNow("ChapterTitleScene");
            ASSERT_TRUE(WaitUntil([] { return IsLoaded("Run"); }));
            Monkey monkey(number, World::MaxFrameSeconds);
            for (int input = 0; input < InputsPerChapter; ++input) monkey.Act();
            RequireCleanLog();
        }
        Scenes().LoadNow("MainMenu");
        Wait(5);
        // Or the fakes' records would count as a leak. They are emptied in place, since the world holds them.
        ports.http->requested.clear();
        *ports.audio = FakeAudioOutput();
        RequireCleanLog();
    }
};

TEST_F(LeakTest, ChapterLoadsInARowLeaveNothingBehind) {
    SwitchOnReadingAids();
    LoadApplication();
    // Assets are kept once they are loaded, and lists keep the room they have grown to.
    PlayLap();
    PlayLap();
    const Census census = TakeCensus();
    const std::size_t bytes = BytesInUse();

    const int laps = Rounds{.shortForm = 2, .longForm = 23}.Play([&](unsigned) {
        PlayLap();
        EXPECT_EQ(TakeCensus(), census);
    });
    const std::size_t bytesAfter = BytesInUse();
    EXPECT_LE(bytesAfter, bytes + SlackBytes);
    if (!Rounds::AreAskedFor()) return;
    fmt::print("{} loads: from {} bytes to {}\n", laps * std::ssize(StoryChapters), bytes, bytesAfter);
    for (const auto& [what, count] : census) fmt::print("{:>9} {}\n", count, what);
}

}  // namespace
