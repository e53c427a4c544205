#include "Scripts/Utils/SceneOpener.h"

#include "Engine/Settings/Settings.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/UiQueries.h"
#include "Support/WorldTest.h"

using namespace Engine;

namespace {

class SceneOpenerTest : public WorldTest {
public:
    SceneOpenerTest() {
        const std::string opener = "- {name: Opener, SceneOpener: }\n";
        const std::string cover = "- {name: SceneChangerCanvas, template: SceneChangerCanvas}\n";
        AddFile("scenes/Bare.yaml", opener);
        AddFile("scenes/Settings.yaml", opener);
        AddFile("scenes/Second.yaml", opener + cover);
        LoadYaml(opener + cover, "First");
        Step();
    }

    static void Open(const std::string& scene) {
        First<SceneOpener>()->sceneToOpen = scene;
        First<SceneOpener>()->Open();
    }

    static std::string Current() { return Scenes().Active()->Name(); }
    static float Cover() { return Get<Image>("Cover").color.a; }
    static bool IsBlockingTaps() { return static_cast<bool>(Ui::TopmostAt({500, 500})); }
    std::string SavedHandshake() const { return ports.settingsFile->Saved("HasToPlayFadeOut"); }
};

TEST_F(SceneOpenerTest, TheScreenIsBlackAcrossTheLoadAndFreeAfterwards) {
    EXPECT_FALSE(IsBlockingTaps());
    Open("Second");
    Wait(0.15f);
    EXPECT_NEAR(Cover(), 0.5f, 0.06f);
    EXPECT_TRUE(IsBlockingTaps());
    ASSERT_TRUE(WaitUntil([] { return Current() == "Second"; }, 0.2f));
    EXPECT_EQ(SavedHandshake(), "1");

    Step();
    EXPECT_EQ(Cover(), 1);
    EXPECT_EQ(SavedHandshake(), "-1");
    EXPECT_EQ(Settings().GetString("CurrentScene"), "Second");
    Wait(0.35f);
    EXPECT_EQ(Cover(), 0);
    EXPECT_FALSE(IsBlockingTaps());
}

TEST_F(SceneOpenerTest, GoingBackSkipsTheSettingsAndWithoutACoverNothingWaits) {
    Open("Bare");
    Wait(0.4f);
    for (const auto& [asked, reached] : {std::pair("Settings", "Settings"), {"", "Bare"}, {"Second", "Second"}}) {
        Open(asked);
        Step();
        EXPECT_EQ(Current(), reached);
        EXPECT_EQ(ports.settingsFile->Saved("PrevScene"), "Bare");
    }
}

TEST_F(SceneOpenerTest, ASceneThatCannotBeLoadedLiftsTheCoverAgain) {
    for (const char* name : {"", "Nowhere"}) {
        Open(name);
        Wait(0.8f);
        EXPECT_TRUE(log.TakeError("cannot load the scene"));
        EXPECT_EQ(Current(), "First");
        EXPECT_EQ(Cover(), 0);
        EXPECT_FALSE(IsBlockingTaps());
        EXPECT_EQ(SavedHandshake(), "-1");
        EXPECT_FALSE(Scenes().Stranded());
    }
}

}  // namespace
