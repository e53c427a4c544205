#include "Scripts/PlayerPrefsManager.h"

#include "Engine/Settings/Settings.h"
#include "Support/WorldTest.h"

using Engine::Settings;
using Prefs = PlayerPrefsManager;

namespace {

using PlayerPrefsManagerTest = WorldTest;

TEST_F(PlayerPrefsManagerTest, SingleValuesHaveDefaultsAreClampedAndLastWithoutBeingSaved) {
    struct Value {
        const char* key;
        int (*get)();
        void (*set)(int);
        int whenMissing;
        int least;
        int most;
    };
    const std::vector<Value> values{
        {"CurrentRun", Prefs::GetCurrentRun, Prefs::SetCurrentRun, 1, -50, 50},
        {"CurrentChapter", Prefs::GetCurrentChapter, Prefs::SetCurrentChapter, 1, -50, 50},
        {"CurrentPsValue", Prefs::GetCurrentPs, Prefs::SetCurrentPs, 20, 0, 20},
        {"CurrentPfValue", Prefs::GetCurrentPf, Prefs::SetCurrentPf, 20, 0, 20},
        {"CurrentTPoints", Prefs::GetCurrentTPoints, Prefs::SetCurrentTPoints, 3, 0, 9},
        {"CurrentFPoints", Prefs::GetCurrentFPoints, Prefs::SetCurrentFPoints, 3, 0, 9},
        {"CurrentCPoints", Prefs::GetCurrentCPoints, Prefs::SetCurrentCPoints, 3, 0, 9},
        {"MusicVolume", Prefs::GetMusicVolume, Prefs::SetMusicVolume, 10, 0, 10},
        {"SfxVolume", Prefs::GetSfxVolume, Prefs::SetSfxVolume, 10, 0, 10},
    };
    for (const Value& value : values) {
        EXPECT_EQ(value.get(), value.whenMissing) << value.key;
        value.set(50);
        EXPECT_EQ(value.get(), value.most) << value.key;
        value.set(-50);
    }
    EXPECT_EQ(ports.settingsFile->writes, 0);
    Restart();
    for (const Value& value : values) EXPECT_EQ(Settings().GetInt(value.key, 99), value.least) << value.key;
}

// As an edited or damaged file may hold them.
TEST_F(PlayerPrefsManagerTest, SavedPointsBarsAndVolumesOutsideTheirRangesAreClampedAsTheyAreLoaded) {
    struct Value {
        const char* key;
        int (*get)();
        int most;
    };
    const std::vector<Value> values{
        {"CurrentPsValue", Prefs::GetCurrentPs, 20},     {"CurrentPfValue", Prefs::GetCurrentPf, 20},
        {"CurrentTPoints", Prefs::GetCurrentTPoints, 9}, {"CurrentFPoints", Prefs::GetCurrentFPoints, 9},
        {"CurrentCPoints", Prefs::GetCurrentCPoints, 9}, {"MusicVolume", Prefs::GetMusicVolume, 10},
        {"SfxVolume", Prefs::GetSfxVolume, 10},
    };
    for (const Value& value : values) {
        for (const auto& [stored, loaded] : std::vector<std::pair<int, int>>{{INT_MIN, 0},
                                                                             {-1, 0},
                                                                             {0, 0},
                                                                             {value.most, value.most},
                                                                             {value.most + 1, value.most},
                                                                             {INT_MAX, value.most}}) {
            ports.settingsFile->text = fmt::format("\"{}\" = {}\n", value.key, stored);
            Restart();
            EXPECT_EQ(value.get(), loaded) << value.key << " = " << stored;
        }
    }
}

TEST_F(PlayerPrefsManagerTest, AGameIsSavedClearedAndBegunAgainDurably) {
    const FakeSettingsFile& file = *ports.settingsFile;
    Prefs::SetCurrentPs(4);
    Settings().SetString("card30_outcome_F", "forgotten");
    Settings().SetString("card31_outcome_F", "kept");
    Prefs::SaveEndOfChapter(2, 3, 12, 5, 6);
    EXPECT_EQ(file.text, R"("CurrentCPoints" = 6
"CurrentChapter" = 3
"CurrentFPoints" = 5
"CurrentPfValue" = 20
"CurrentPsValue" = 20
"CurrentRun" = 2
"CurrentTPoints" = 12
"HasSaveGame" = 1
"card30_outcome_F" = "forgotten"
"card31_outcome_F" = "kept"
)");

    Prefs::ClearSaveGame();
    EXPECT_EQ(file.Saved("HasSaveGame"), "(missing)");
    EXPECT_EQ(file.Saved("card30_outcome_F"), "(missing)");
    EXPECT_EQ(file.Saved("card31_outcome_F"), "kept");
    EXPECT_EQ(file.Saved("CurrentChapter"), "3");
    Settings().SetInt("HasSaveGame", 2);
    EXPECT_FALSE(Prefs::HasSavedGame());

    Prefs::ResetAllForNewGame();
    EXPECT_EQ(file.Saved("HasSaveGame"), "1");
    EXPECT_EQ(file.Saved("CurrentRun"), "1");
    EXPECT_EQ(file.Saved("CurrentTPoints"), "3");
}

}  // namespace
