/*
 * Checks that the accessibility settings reach the labels: the fonts must be the dyslexia-friendly
 * ones, and the letters must have a contrast of at least 7 to 1 with what lies behind them. The
 * contrast is measured on rendered pixels, by capturing a screen with and without its text. The
 * constructor turns the aids on before it loads the application, and each test then opens one
 * screen after another and measures it.
 */
#include "Engine/Rendering/Stage.h"
#include "Engine/Settings/Settings.h"
#include "Engine/Text/Font.h"
#include "Engine/Ui/Label.h"
#include "Engine/Ui/UiQueries.h"
#include "Scripts/UICard/UICardManager.h"
#include "Scripts/UIPauseMenu/UIPauseMenuManager.h"
#include "Scripts/Utils/Accessibility/TextPropertisUpdater.h"
#include "Support/ChapterTest.h"
#include "Support/Screenshots.h"

using namespace Engine;

namespace {

// As the web's accessibility guidelines define them.
float Luminance(Vec3 color) {
    for (const int channel : {0, 1, 2}) {
        float& value = color[channel];
        // Undoes the sRGB curve, because the weights below apply to linear light. The colour came
        // in by value, so the caller's is not changed.
        value = value <= 0.04045f ? value / 12.92f : std::pow((value + 0.055f) / 1.055f, 2.4f);
    }
    return glm::dot(color, Vec3(0.2126f, 0.7152f, 0.0722f));
}

float Contrast(Vec3 a, Vec3 b) {
    // White on black gives 1.05 / 0.05 = 21, the highest ratio there is. Taking the larger of the
    // ratio and its inverse makes the order of the colours irrelevant.
    const float ratio = (Luminance(a) + 0.05f) / (Luminance(b) + 0.05f);
    return std::max(ratio, 1 / ratio);
}

class LegibilityTest : public ChapterTest {
public:
    LegibilityTest() {
        world->screenSize = {540, 960};
        Settings().SetInt("UseHighContrast", 1);
        Settings().SetInt("UseDyslexicFont", 1);
        Settings().SetInt("HasSaveGame", 1);
        LoadApplication();
    }

    static void ExpectDyslexicFonts() {
        for (const SceneObject* root : Scenes().AllRoots()) {
            // Hidden labels are included, so panels that have not been opened yet are checked as
            // well.
            for (const auto& label : root->GetAllInChildren<Label>(Inactive::Include)) {
                // As it will when its hidden object first starts.
                if (const auto updater = label->Object().Get<TextPropertisUpdater>()) updater->SetDyslexicFont();
                EXPECT_THAT(label->font->Name(), testing::StartsWith("OpenDyslexic")) << label->Path();
            }
        }
    }

    // Compares each label's colour with the pixels that its letters cover.
    void ExpectHighContrast(const SceneObject& screen) {
        Wait(2);
        const auto labels = screen.GetAllInChildren<Label>();
        const Pixels withText = Stage::CaptureScreen();
        std::vector<Color> inks;
        // Keeps each label's colour and makes the label transparent in one step. The second
        // capture then shows the bare background at the same places.
        for (const auto& label : labels) inks.push_back(std::exchange(label->color, label->color.WithAlpha(0)));
        const Pixels withoutText = Stage::CaptureScreen();

        int measured = 0;
        for (std::size_t index = 0; index < labels.size(); ++index) {
            // Gives the label its colour back, so the screen is left as it was found.
            const Color ink = labels[index]->color = inks[index];
            const Rect box = Ui::ScreenRect(labels[index]->GetRectTransform());
            float worst = 21;
            // Cut off at the edges of the screen, since a label may reach beyond the captured
            // pixels.
            for (float y = std::max(box.min.y, 0.f); y < std::min(box.Max().y, Screen::Size().y); ++y) {
                for (float x = std::max(box.min.x, 0.f); x < std::min(box.Max().x, Screen::Size().x); ++x) {
                    const Vec3 ground = ColorAt(withoutText, {x, y});
                    // A pixel that is the same in both captures is not covered by a letter.
                    if (ColorAt(withText, {x, y}) == ground) continue;
                    // Uses the label's own colour laid over the background, not the captured
                    // pixel, because the blended edges of a letter would give too low a ratio.
                    worst = std::min(worst, Contrast(glm::mix(ground, Vec3(ink.r, ink.g, ink.b), ink.a), ground));
                    ++measured;
                }
            }
            if (!labels[index]->text.empty() && ink.a > 0) {
                EXPECT_GE(worst, 7) << labels[index]->Path();
            }
        }
        // Where no pixel was covered, `worst` keeps its 21 and passes. This check makes sure that
        // at least some text was really measured.
        EXPECT_GT(measured, 0) << screen.Path();
    }
};

TEST_F(LegibilityTest, TheFrontEndChangesEveryFontAndReachesSevenToOne) {
    for (const char* scene : {"Splash", "ChapterTitleScene", "MainMenu"}) {
        Scenes().LoadNow(scene);
        ExpectDyslexicFonts();
    }
    ExpectHighContrast(Object("MenuPanel"));
    Tap(Object("CreditsButton"));
    ExpectHighContrast(Object("CreditsPanel"));
    Tap(Object("CreditsPanel/Page/CloseButton"));
    Wait(1);
    Tap(Object("SettingsButton"));
    ExpectHighContrast(Object("SettingsPanel"));
    Tap(Object("DeleteButton"));
    ExpectHighContrast(Object("WarningPanel"));

    // Without a save the Continue button looks different, so its contrast is measured again. The
    // scene is loaded anew to pick up the changed setting.
    Settings().SetInt("HasSaveGame", 0);
    Scenes().LoadNow("MainMenu");
    ExpectHighContrast(Object("ContinueButton"));
}

TEST_F(LegibilityTest, ThePopupAndThePauseMenuChangeEveryFontAndReachSevenToOne) {
    StartBoard({{Ahead, "card30"}});
    OpenCard(Ahead);
    ExpectDyslexicFonts();
    ExpectHighContrast(Interface().cardUI->Object());
    ExpectHighContrast(Object("CardControls"));
    ChooseApproach('F');
    ExpectHighContrast(Interface().cardUI->Object());
    ExpectHighContrast(Object("CardControls"));
    // The popup has to be gone before the pause button can be tapped.
    Interface().ResetMainButtonStatus(true);

    Wait(1);
    Tap(Object("Hud/PauseButton"));
    UIPauseMenuManager& menu = *Interface().pauseMenuPanel;
    for (const auto& panel : {menu.optionsPanel, menu.settingsPanel}) {
        menu.ShowOnlyPanel(panel);
        ExpectHighContrast(*panel);
    }
}

TEST_F(LegibilityTest, TheOverlaysChangeEveryFontAndReachSevenToOne) {
    Settings().SetString("TutorialToShow", "tutorial1");
    Scenes().LoadNow("Tutorial");
    ExpectHighContrast(Object("Tutorial"));
    ExpectDyslexicFonts();

    Settings().SetString("DialogueToShow", "dialogue1");
    Scenes().LoadNow("Dialogue");
    ExpectHighContrast(Object("NarratorBox"));
    // The narrator speaks first. Tapping on until the speaker's box appears avoids relying on the
    // number of lines.
    ASSERT_TRUE(WaitUntil([this] {
        TapAt(Screen::Size() / 2.f);
        Wait(1);
        return Object("SpeakerBox").IsActiveInScene();
    }));
    ExpectHighContrast(Object("SpeakerBox"));
    ExpectDyslexicFonts();
}

}  // namespace
