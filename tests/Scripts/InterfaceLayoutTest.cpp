/*
 * Walks through the popup, the chapter texts, the pause menu and the endings, and checks that the
 * labels and buttons fit the screen and are large enough. Each test runs once per Presentation, a
 * mix of language, screen size and reading aids. SetUp applies that mix before the board starts,
 * and ExpectEverythingFits then inspects whatever is visible at the moment it is called.
 */
#include "Engine/Rendering/Sprite.h"
#include "Engine/Settings/Settings.h"
#include "Engine/Ui/Image.h"
#include "Scripts/DeadLockChecker.h"
#include "Scripts/UICard/UICardManager.h"
#include "Scripts/UIManager/UIChapterIndicator.h"
#include "Scripts/UIPauseMenu/UIPauseMenuManager.h"
#include "Support/PanelTest.h"

using namespace Engine;

namespace {

struct Presentation {
    const char* name;
    const char* language;
    Vec2 screen;
    bool withAids;
};

class InterfaceLayoutTest : public PanelTest, public testing::WithParamInterface<Presentation> {
public:
    void SetUp() override {
        // Screen size, language and aids are set before StartWith, so the interface is laid out
        // with them from the start.
        world->screenSize = GetParam().screen;
        Settings().SetString("Lang", GetParam().language);
        for (const char* aid : {"UseDyslexicFont", "UseBigFont", "UseTextToSpeech", "UseHighContrast"}) {
            Settings().SetInt(aid, GetParam().withAids);
        }
        StartWith("card20");
    }

    void ExpectEverythingFits() {
        constexpr float SmallestBodyText = 40;
        constexpr float SmallestTarget = 120;
        // Lets fades and layout changes finish before anything is measured.
        Wait(0.6f);
        const Rect screen{Vec2(0), Screen::Size()};
        for (const auto& label : Ui::VisibleLabels()) {
            const Rect box = Ui::ScreenRect(label->GetRectTransform());
            EXPECT_FALSE(label->IsClipped()) << label->text;
            EXPECT_TRUE(screen.Contains(box.min) && screen.Contains(box.Max())) << label->text;
            EXPECT_THAT(label->text, testing::Not(testing::HasSubstr("_"))) << "a row key is showing";
            // The minimum text size is asked for only without the aids; with them, labels still
            // have to fit and stay unclipped.
            if (!GetParam().withAids) {
                EXPECT_GE(label->ShownFontSize(), SmallestBodyText) << label->text;
            }
        }
        for (const auto& button : Ui::ReachableButtons()) {
            const Vec2 size = button->GetRectTransform().Size();
            EXPECT_GE(std::min(size.x, size.y), SmallestTarget) << button->Path();
        }
    }
};

TEST_P(InterfaceLayoutTest, EveryCardFitsItsPopupWithAllItsOutcomes) {
    UICardManager& popup = *Interface().cardUI;
    // The sprite names double as card names. Sprites whose names do not begin with "card" are
    // skipped, since they have no popup of their own.
    for (const auto& sprite : popup.cardImages) {
        if (!sprite->Name().starts_with("card")) continue;
        Interface().ShowEnemyUI(sprite->Name(), "");
        for (const char approach : {'C', 'F', 'T'}) popup.UpdateOutcome(approach);
        ExpectEverythingFits();
        EXPECT_EQ(popup.cardImage->sprite, sprite);
        EXPECT_EQ(Object("ReadingAids/BigFont").IsActiveInScene(), GetParam().withAids);
        // Puts the popup away so that the next card starts from a clean state.
        Interface().ResetMainButtonStatus(true);
    }
}

TEST_P(InterfaceLayoutTest, EveryOtherScreenFits) {
    for (const int run : {1, 2}) {
        for (int chapter = 1; chapter <= 5; ++chapter) {
            First<UIChapterIndicator>()->UpdateChapterText(chapter, run);
            ExpectEverythingFits();
        }
    }
    Interface().ShowExitUI("card12", "card17");
    ExpectEverythingFits();
    for (const auto show : {&UIMainManager::ShowBuffUI, &UIMainManager::ShowShopUI}) {
        Interface().ResetMainButtonStatus(true);
        (Interface().*show)("card20");
        Wait(3.6f);
        ExpectEverythingFits();
    }
    Interface().ResetMainButtonStatus(true);

    UIPauseMenuManager& menu = *Interface().pauseMenuPanel;
    Tap(Interface().btnPause);
    for (const auto& panel : {menu.optionsPanel, menu.settingsPanel, menu.debugPanel}) {
        menu.ShowOnlyPanel(panel);
        ExpectEverythingFits();
    }
    for (const auto& ending : {Interface().deathPanel, Interface().specialDeathPanel,
                               Loop().deadLockChecker->deadLockPanelUI, Loop().thanksPanel}) {
        // The endings are not switched off again, so later rounds run with the earlier panels
        // still active.
        ending->SetActive(true);
        ExpectEverythingFits();
    }
}

// Covers a tall and a wide screen without aids, and both languages with every aid on. The names
// become part of the test names, where googletest accepts only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(All, InterfaceLayoutTest,
                         testing::Values(Presentation{"EnglishTall", "en", {1080, 2520}, false},
                                         Presentation{"ItalianWide", "it", {1440, 1920}, false},
                                         Presentation{"EnglishWithAids", "en", {1080, 1920}, true},
                                         Presentation{"ItalianWithAids", "it", {1080, 1920}, true}),
                         [](const auto& entry) { return entry.param.name; });

}  // namespace
