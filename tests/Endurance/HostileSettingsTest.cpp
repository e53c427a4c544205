#include <climits>

#include "Endurance/EnduranceTest.h"
#include "Endurance/Monkey.h"
#include "Endurance/Referee.h"
#include "Engine/Settings/Settings.h"
#include "Engine/Ui/Button.h"
#include "Orvik/Localization/UIManager.h"

using namespace Engine;

namespace {

constexpr int Inputs = 300;
constexpr std::array Extremes{INT_MIN, INT_MIN + 1, -1, 0, 1, 2, 3, 4, 5, 6, 9, 10, 11, 20, 21, INT_MAX - 1, INT_MAX};
constexpr std::array PlaceKeys{"CurrentRun", "CurrentChapter"};
constexpr std::array RangedKeys{"CurrentPsValue", "CurrentPfValue", "CurrentTPoints", "CurrentFPoints",
                                "CurrentCPoints", "MusicVolume",    "SfxVolume"};
const std::array<std::string, 12> Languages{"it",
                                            "en",
                                            "de",
                                            "IT",
                                            "it ",
                                            " en",
                                            "",
                                            "it_IT",
                                            "en\n",
                                            "\xFF\xFE",
                                            std::string("it\0", 3),
                                            std::string(100'000, 'e')};

// Each round starts the game on a settings file of a shape that an editor, a damaged disk or someone who wants to break
// the game may leave: a language that the game does not have, a saved place outside the story, points, bars and
// volumes out of range, a byte-order mark. The menu must come in Italian or English with nothing logged as an error,
// offer to continue only a place in the story or a test board, and go on under a monkey, wherever that leads.
class HostileSettingsTest : public EnduranceTest {
public:
    void PlayRound(unsigned seed) {
        Dice dice(seed);
        SettingValues values;
        if (!dice.OneIn(6)) values["Lang"] = dice.OneIn(8) ? Bytes(dice) : dice.AnyOf(Languages);
        if (dice.OneIn(10)) values["Lang"] = dice.AnyOf(Extremes);
        values["HasSaveGame"] = dice.OneIn(6) ? dice.AnyOf(Extremes) : 1;
        const bool isInStory = dice.OneIn(3);
        const Chapter place =
            isInStory ? dice.AnyOf(StoryChapters) : Chapter{dice.AnyOf(Extremes), dice.AnyOf(Extremes)};
        values[PlaceKeys[0]] = place.run;
        values[PlaceKeys[1]] = place.number;
        for (const char* key : RangedKeys) {
            if (!dice.OneIn(4)) values[key] = dice.AnyOf(Extremes);
        }
        const std::string text = (dice.OneIn(2) ? "\xEF\xBB\xBF" : "") + FormatSettings(values);
        SCOPED_TRACE(text.substr(0, 400));

        BeginRound(seed, text);
        ports.device->culture = dice.OneIn(2) ? "it_IT" : "en_GB";
        LoadApplication();
        Referee referee(tally);
        ASSERT_TRUE(Scenes().LoadNow("Start"));
        referee.LeaveAlone([this] { Step(6); });
        ASSERT_TRUE(IsLoaded("MainMenu"));
        RequireCleanLog();
        const std::string language = world->Container().Get<Orvik::Localization::UIManager>().CurrentLanguage();
        ASSERT_TRUE(language == "it" || language == "en") << language;
        const bool offersToContinue = Get<Button>("ContinueButton").interactable;
        ASSERT_EQ(offersToContinue, PlayerPrefsManager::HasSavedGame());
        const bool isSavedPlace = place.IsInStory() || place.IsTestBoard();
        ++tally[offersToContinue ? "saves continued" : isSavedPlace ? "saves not kept" : "saves refused"];
        if (!isSavedPlace) {
            ASSERT_FALSE(offersToContinue);
        }

        Monkey monkey(seed, World::MaxFrameSeconds);
        monkey.afterEachFrame = [&] {
            RequireCleanLog();
            referee.Check();
        };
        for (int left = Inputs; left > 0; --left) monkey.Act();
        referee.LeaveAlone([&] { monkey.Rest(4); });
        log.messages.clear();
    }

    static std::string Bytes(Dice& dice) {
        std::string bytes(dice.Below(12), ' ');
        for (char& byte : bytes) byte = static_cast<char>(dice.Below(256));
        return bytes;
    }

    Tally tally;
};

TEST_F(HostileSettingsTest, ASettingsFileOfAnyShapeLeadsToAWorkingMenu) {
    Rounds{.shortForm = 12, .longForm = 800}.Play([this](unsigned seed) { PlayRound(seed); });
    if (Rounds::AreAskedFor()) {
        for (const auto& [what, count] : tally) fmt::print("{:>9} {}\n", count, what);
    } else {
        EXPECT_GT(tally["saves refused"], 0);
    }
}

}  // namespace
