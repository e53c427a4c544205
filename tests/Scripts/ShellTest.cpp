#include "Engine/Rendering/Sprite.h"
#include "Engine/Settings/Settings.h"
#include "Engine/Ui/CanvasScaler.h"
#include "Engine/Ui/Image.h"
#include "Scripts/Shell/DateTimeFormatter.h"
#include "Scripts/Shell/EndExperimentFeedbackController.h"
#include "Scripts/Shell/SplashScreenManager.h"
#include "Scripts/Utils/CustomTweens/Animations/UIFade.h"
#include "StartSceneManager.h"
#include "Support/WorldTest.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

class ShellTest : public WorldTest {};

TEST_F(ShellTest, TheGameStartsThroughTheSplashIntoTheMenuWithDebuggingOff) {
    Settings().SetString("IsDebugActive", "true");
    Scenes().LoadKept("Application");
    Scenes().LoadNow("Start");
    First<StartSceneManager>()->SetLanguage("it");
    EXPECT_EQ(ports.settingsFile->Saved("Lang") + ports.settingsFile->Saved("CurrentLang"), "itit");

    Step();
    EXPECT_EQ(Scenes().Active()->Name(), "Splash");
    EXPECT_EQ(ports.settingsFile->Saved("IsDebugActive"), "false");
    EXPECT_EQ(ports.device->TargetFrameRate(), 60);
    Wait(5);
    EXPECT_EQ(Scenes().Active()->Name(), "MainMenu");
}

TEST_F(ShellTest, ASceneOnTheWayToTheMenuThatCannotBeBuiltEndsTheGame) {
    for (const std::string name : {"Splash", "MainMenu"}) {
        Restart();
        AddFile(SceneList::Files.PathOf(name), "- [");
        Scenes().LoadKept("Application");
        Scenes().LoadNow("Start");
        EXPECT_TRUE(WaitUntil([] { return Scenes().Stranded().has_value(); })) << name;
        EXPECT_TRUE(log.TakeError(fmt::format("cannot load the scene \"{}\"", name))) << name;
    }
}

TEST_F(ShellTest, TheSplashShowsAtMostTwoLogos) {
    struct Case {
        std::vector<std::string> sprites;
        std::vector<std::string> seen;
        double seconds;
    };
    const std::vector<Case> cases{{{}, {"studio"}, 3},
                                  {{"logo"}, {"studio", "logo"}, 4.5},
                                  {{"logo", "thanks", "death"}, {"studio", "logo", "thanks"}, 7}};
    Scenes().LoadKept("Application");
    for (const Case& expected : cases) {
        Scenes().LoadNow("Splash");
        const auto splash = First<SplashScreenManager>();
        splash->sprites.clear();
        for (const auto& name : expected.sprites) splash->sprites.push_back(Assets().Load<Sprite>("menu/" + name));

        const double start = Time::Now();
        std::vector<std::string> seen;
        ASSERT_TRUE(WaitUntil([&] {
            if (!splash) return true;
            const bool isVisible = splash->blackPanel->GetFadeValue() < 0.5f && splash->logo->GetFadeValue() > 0.5f;
            const std::string& name = Get<Image>("Logo").sprite->Name();
            if (isVisible && (seen.empty() || seen.back() != name)) seen.push_back(name);
            return false;
        }));
        EXPECT_EQ(seen, expected.seen);
        EXPECT_NEAR(Time::Now() - start, expected.seconds, 0.15);
    }
}

TEST_F(ShellTest, PermissionsAreAskedForAfterTheCameraAnswerUnlessGrantedOrInAnEditor) {
    const std::string scene = "- {name: Asker, PermissionAsker: {}}";
    ports.device->isEditor = true;
    LoadYaml(scene);
    EXPECT_THAT(ports.device->requests, testing::IsEmpty());

    ports.device->isEditor = false;
    ports.device->cameraAuthorization = Authorization::Pending;
    ports.device->granted = {"android.permission.CAMERA"};
    LoadYaml(scene);
    Wait(1);
    EXPECT_THAT(ports.device->requests, ElementsAre("camera authorization"));
    ports.device->cameraAuthorization = Authorization::Refused;
    Step();
    EXPECT_THAT(ports.device->requests, ElementsAre("camera authorization", "android.permission.ACCESS_FINE_LOCATION"));
}

TEST_F(ShellTest, TheScalerMatchesTheSideThatTheScreensShapeCallsFor) {
    const std::vector<std::tuple<Vec2, bool, float>> cases{{{1080, 2400}, false, 0}, {{2400, 1080}, false, 1},
                                                           {{1080, 2400}, true, 1},  {{2400, 1080}, true, 0},
                                                           {{540, 960}, false, 1},   {{540, 960}, true, 1}};
    for (const auto& [screen, inverse, match] : cases) {
        world->screenSize = screen;
        LoadYaml(
            fmt::format("- {{name: A, template: ui/Screen, CanvasScalerAdapter: {{useInverseLogic: {}}}}}", inverse));
        EXPECT_EQ(First<CanvasScaler>()->match, match) << screen.x << " " << inverse;
    }
}

TEST_F(ShellTest, TheDateFollowsTheDevicesCulture) {
    LoadYaml("- {name: Date, DateTimeFormatter: {}}");
    EXPECT_EQ(First<DateTimeFormatter>()->GetCurrentDateTime(), "Dec 05 - 09:07");
    ports.device->culture = "it_IT";
    EXPECT_EQ(First<DateTimeFormatter>()->GetCurrentDateTime(), "05 dic - 09:07");
}

TEST_F(ShellTest, TheEndEffectAppearsWhenTheCameraHasArrived) {
    for (const bool isWon : {true, false}) {
        LoadYaml(R"(
- name: End
  EndExperimentFeedbackController: {winVfx: $Win, loseVfx: $Lose, mainCam: $Eye, camPos: $View, arrowForPapers: $Arrow}
- {name: Win, active: false}
- {name: Lose, active: false}
- {name: Eye}
- {name: View, Transform: {position: [1, 2, 3], rotation: [0, 40, 0]}}
- {name: Arrow})");
        const auto end = First<EndExperimentFeedbackController>();
        isWon ? end->PlayPositiveEnd() : end->PlayNegativeEnd();
        Wait(1.9f);
        EXPECT_FALSE(Object("Arrow").IsActiveSelf() || Object("Win").IsActiveSelf() || Object("Lose").IsActiveSelf());
        Wait(0.2f);
        EXPECT_EQ(Object("Win").IsActiveSelf(), isWon);
        EXPECT_EQ(Object("Lose").IsActiveSelf(), !isWon);
        EXPECT_THAT(Object("Eye").GetTransform().Position(), IsNear(Vec3(1, 2, 3)));
        EXPECT_NEAR(Object("Eye").GetTransform().Euler().y, 40, 0.01f);
    }
}

TEST_F(ShellTest, AnySceneMayHoldTheComponentsThatDoNothing) {
    LoadYaml(
        "- {name: Idle, HomeIndicatorManager: {}, SettingsManager: {}, CardIconController: {}, ClickCollider: {}}");
    Step();
    Object("Idle").Send("ApplyEdgesForLandscape");
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

}  // namespace
