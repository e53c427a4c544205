#include "Engine/Settings/Settings.h"
#include "Engine/Ui/Dropdown.h"
#include "Engine/Ui/Slider.h"
#include "Scripts/Camera/CameraDragController.h"
#include "Scripts/DeathManager.h"
#include "Scripts/PlayerPrefsManager.h"
#include "Scripts/Runs/Chapter.h"
#include "Scripts/UIManager/DeathPanel.h"
#include "Scripts/UIPauseMenu/UIDebugMenuManager.h"
#include "Scripts/UIPauseMenu/UIPauseMenuManager.h"
#include "Support/PanelTest.h"

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class LeavingTest : public PanelTest {
public:
    void RecordLoads() {
        loads.clear();
        Scenes().onLoaded.AddListener(this,
                                      [this](const Ref<Scene>& scene, LoadMode) { loads.push_back(scene->Name()); });
    }

    static UIPauseMenuManager& Menu() { return *Interface().pauseMenuPanel; }
    static void Pause() { Tap(Interface().btnPause); }

    Strings loads;
};

using PauseMenuTest = LeavingTest;
using DyingTest = LeavingTest;

class DebugMenuTest : public LeavingTest {
public:
    void OpenDebugMenu(int run, int chapter) {
        Settings().SetString("IsDebugActive", "true");
        StartChapter(run, chapter);
        RecordLoads();
        Pause();
        Tap(Menu().debugButton);
        Step();
    }

    static UIDebugMenuManager& Debug() { return *First<UIDebugMenuManager>(); }
};

TEST_F(PauseMenuTest, ItHoldsTheBoardAndLeadsToTheSettingsAndBack) {
    StartWith("card7");
    Pause();
    EXPECT_FALSE(Loop().TakesTaps());
    EXPECT_FALSE(CameraDragController::Instance->canDrag);
    EXPECT_FALSE(IsActive(Menu().backButton));
    EXPECT_FALSE(IsActive(Menu().debugButton));
    Tap(Menu().settingsButton);
    EXPECT_FALSE(IsActive(Menu().closeButton));
    EXPECT_FALSE(Shows("Paused"));
    Tap(Menu().backButton);
    EXPECT_TRUE(Shows("Paused"));
    Tap(Object("Options/Resume"));
    EXPECT_TRUE(Loop().TakesTaps());
    EXPECT_TRUE(CameraDragController::Instance->canDrag);
    EXPECT_TRUE(IsActive(Interface().btnPause));
}

TEST_F(PauseMenuTest, AVolumeMovesByOneWithinItsRangeHoweverOftenTheMenuWasOpened) {
    PlayerPrefsManager::SetMusicVolume(8);
    PlayerPrefsManager::SetSfxVolume(1);
    StartChapter(1, 1);
    Wait(3);  // until the music has faded in
    for (int visit = 0; visit < 3; ++visit) {
        Pause();
        Tap(Menu().closeButton);
    }
    Pause();
    Tap(Menu().settingsButton);
    Tap(Menu().increaseMusicVolume);
    EXPECT_EQ(Menu().musicVolumeText->text, "9");
    EXPECT_FLOAT_EQ(ports.audio->Last("forest").volume, 0.9f);
    for (int press = 0; press < 2; ++press) {
        Tap(Menu().increaseMusicVolume);
        Tap(Menu().decreaseSFXVolume);
    }
    EXPECT_EQ(Menu().musicVolumeText->text + " " + Menu().sfxVolumeText->text, "10 0");
    EXPECT_EQ(PlayerPrefsManager::GetMusicVolume(), 10);
    EXPECT_EQ(PlayerPrefsManager::GetSfxVolume(), 0);
}

TEST_F(PauseMenuTest, ItCanStillBeClosedAfterAnOverlayInterruptedItsSettings) {
    StartWith("card1#dialogue2");
    TapCard(Ahead);
    Pause();
    Tap(Menu().settingsButton);
    Settle();
    EXPECT_TRUE(Shows("Paused"));
    Tap(Menu().closeButton);
    EXPECT_TRUE(Loop().TakesTaps());
}

TEST_F(PauseMenuTest, TheFirstWayOutIsFollowedToItsEndWhateverBecomesOfTheMenu) {
    for (const bool restart : {true, false}) {
        Restart();
        StartWith("card1#dialogue2");
        Settings().SetString("card14_outcome_C", "won");
        RecordLoads();
        TapCard(Ahead);
        Wait(1);
        Pause();
        Tap(restart ? Menu().restartLevelButton : Menu().backToMainMenuButton);
        EXPECT_EQ(Settings().Has("card14_outcome_C"), !restart);
        Menu().BackToMainMenu();
        Interface().ClosePauseMenuPanel();
        Interface().OpenPauseMenuPanel();
        Wait(1.4f);
        EXPECT_THAT(loads, IsEmpty());
        Wait(1);
        EXPECT_THAT(loads, ElementsAre(restart ? "ChapterTitleScene" : "MainMenu"));
    }
}

TEST_F(PauseMenuTest, WithoutACoverTheSceneLoadsAtOnce) {
    StartWith("card7");
    RecordLoads();
    Menu().blackPanel = SceneObject::Create("Bare");
    Pause();
    EXPECT_TRUE(log.TakeError("UIFade component not found on blackPanel!"));
    Tap(Menu().restartLevelButton);
    EXPECT_TRUE(log.TakeError("blackPanel or blackPanelFade not set!"));
    EXPECT_THAT(loads, ElementsAre("ChapterTitleScene"));
}

TEST_F(DyingTest, AnExhaustingMoveKillsEvenUnderThePauseMenuAndTheScreenLeadsOnOnce) {
    for (const bool retry : {true, false}) {
        Restart();
        StartWith("card1#dialogue2");
        RecordLoads();
        Hud().SetPF(0);
        Hud().SetPS(1);
        TapCard(Ahead);
        Pause();
        ASSERT_TRUE(WaitUntil([] { return Interface().IsPlayerDead(); }));
        EXPECT_EQ(Hud().GetCurrentPS(), 1);
        EXPECT_THAT(Ui::ReachableButtons(), IsEmpty());

        const Transform& pawn = Interface().deathManager->player->GetTransform();
        Wait(0.7f);
        EXPECT_GT(pawn.LocalScale().y, 0.5f);
        Wait(1.2f);
        EXPECT_FLOAT_EQ(pawn.LocalScale().y, 0.1f);
        EXPECT_FALSE(Shows("Try again"));
        Wait(0.5f);
        EXPECT_TRUE(Shows("Try again"));

        const DeathPanel& screen = *Interface().deathPanel->Get<DeathPanel>();
        Tap(*(retry ? screen.reloadChapterButton : screen.mainMenuButton));
        Tap(*screen.mainMenuButton);
        Wait(2);
        EXPECT_THAT(loads, ElementsAre(retry ? "ChapterTitleScene" : "MainMenu"));
        EXPECT_EQ(Chapter::Saved(), (Chapter{0, 0}));
    }
    EXPECT_EQ(TimesPlayed("game_over"), 2);
}

TEST_F(DyingTest, TheSpecialDeathMovesOnToTheSecondReadingAndNoFurther) {
    constexpr Cell Bed{6, 7};
    SetLayout({{Bed, "card4#dialogue20"}}, "Run1_Chapter4");
    StartChapter(1, 4);
    Play(Bed);
    RecordLoads();
    Wait(2.5f);
    EXPECT_FALSE(Interface().deathPanel->IsActiveSelf());

    DeathPanel& screen = *Interface().specialDeathPanel->Get<DeathPanel>();
    Tap(*screen.specialMainMenuButton);
    Tap(*screen.specialMainMenuButton);
    screen.OnSpecialMainMenuButton();
    Wait(2);
    EXPECT_THAT(loads, ElementsAre("MainMenu"));
    EXPECT_EQ(Chapter::Saved(), (Chapter{2, 1}));
}

TEST_F(DyingTest, WithoutACoverTheSceneLoadsAtOnce) {
    StartWith("card7");
    RecordLoads();
    DeathPanel& screen = *Interface().deathPanel->Get<DeathPanel>();
    screen.blackPanel = SceneObject::Create("Bare");
    Interface().ShowDeathScreen();
    EXPECT_TRUE(log.TakeError("UIFade mancante sul blackPanel!"));
    Wait(0.5f);
    Tap(*screen.reloadChapterButton);
    EXPECT_THAT(loads, ElementsAre("ChapterTitleScene"));
}

TEST_F(DebugMenuTest, SavingInTheSameChapterSetsTheValuesAndStays) {
    OpenDebugMenu(2, 3);
    EXPECT_EQ(Debug().chapterDropdown->ChosenText(), "Run2_Chapter3");
    Tap(Debug().psSlider);
    Drag(CenterOf(Debug().tSlider->Object()), Screen::Size());
    Debug().cSlider->wholeNumbers = false;
    Debug().cSlider->SetValue(7.9f);
    EXPECT_EQ(Debug().psValueText->text + " " + Debug().tValueText->text + " " + Debug().cValueText->text, "10 9 7");
    Settings().SetString("card14_outcome_C", "won");
    Tap(Debug().deleteEnemyOutcomesButton);
    Tap(Debug().unifiedSaveButton);

    EXPECT_TRUE(Shows("Stats saved. No chapter change."));
    EXPECT_THAT(loads, IsEmpty());
    EXPECT_FALSE(Settings().Has("card14_outcome_C"));
    EXPECT_EQ(Hud().GetCurrentPS(), 10);
    EXPECT_THAT((std::array{Hud().tPoints, Hud().fPoints, Hud().cPoints}), ElementsAre(9, 3, 7));
    EXPECT_EQ(PlayerPrefsManager::GetCurrentCPoints(), 7);
}

TEST_F(DebugMenuTest, AnotherChapterIsLoadedAtOnceWithDefaultPointsAndABadKeyIsReported) {
    OpenDebugMenu(0, 0);
    Debug().tSlider->SetValue(8);
    Debug().chapterDropdown->SetOptions({"Epilogue", "Test_Quarnelli"});
    Tap(Debug().unifiedSaveButton);
    EXPECT_TRUE(log.TakeError("Error parsing 'Epilogue'"));
    EXPECT_EQ(PlayerPrefsManager::GetCurrentTPoints(), 8);

    Tap(Debug().chapterDropdown);
    Tap(Ui::ReachableButtons().back());
    Tap(Debug().unifiedSaveButton);
    EXPECT_THAT(loads, ElementsAre("ChapterTitleScene"));
    EXPECT_EQ(Chapter::Saved(), (Chapter{0, -2}));
    EXPECT_EQ(PlayerPrefsManager::GetCurrentTPoints(), 3);
}

TEST(ChapterKeyTest, AKeyNamesAChapterOnlyWithTwoNumbersThatFit) {
    const std::pair<const char*, std::optional<Chapter>> cases[]{
        {"Test", Chapter{0, 0}},
        {"Test_Tobrisk", Chapter{0, -1}},
        {"Run12_Chapter034", Chapter{12, 34}},
        {"Run_Run1_Run2_Chapter5b", Chapter{2, 5}},
        {"Run1_Chapter", {}},
        {"Run-1_Chapter1", {}},
        {"Run1_Chapter99999999999", {}},
        {"", {}},
    };
    for (const auto& [key, expected] : cases) {
        Chapter parsed;
        EXPECT_EQ(UIDebugMenuManager::TryParseChapter(key, parsed.run, parsed.number), expected.has_value()) << key;
        EXPECT_EQ(parsed, expected.value_or(Chapter{0, 0})) << key;
    }
}

TEST_F(DyingTest, ALostBattleRestartsTheChapterUnlessItIsBeingLeftAlready) {
    for (const bool isLeaving : {false, true}) {
        Restart();
        StartWith("card7");
        RecordLoads();
        if (isLeaving) {
            Pause();
            Tap(Menu().backToMainMenuButton);
        }
        Interface().Object().Send("OnBattleLost");
        ASSERT_TRUE(WaitUntil([&] { return !loads.empty(); }));
        EXPECT_THAT(loads, ElementsAre(isLeaving ? "MainMenu" : "ChapterTitleScene"));
    }
}

}  // namespace
