/*
 * Loads small screens from YAML under different accessibility settings and checks how their labels
 * and images come out. A setting is written first and the screen loaded after it, since the tests
 * look at what a freshly loaded screen makes of the setting. The reader test also works through
 * taps and a slider, and there the same labels must change in place.
 */
#include "Engine/Rendering/Sprite.h"
#include "Engine/Settings/Settings.h"
#include "Engine/Text/Font.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Label.h"
#include "Engine/Ui/Slider.h"
#include "Support/Gestures.h"
#include "Support/WorldTest.h"

using namespace Engine;

namespace {

class AccessibilityTest : public WorldTest {
public:
    // The children are appended straight after the colon, so they have to begin with a line break
    // and an indented list, or with a space and a list in brackets. The step gives the components
    // a frame to act before anything is checked.
    void ShowScreen(const std::string& children) {
        LoadYaml("- name: Screen\n  template: ui/Screen\n  children:" + children);
        Step();
    }

    // A label's bold flag is separate from its font, so both go into the text that is compared.
    // The label must have a font.
    static std::string FontOf(std::string_view path) {
        const Label& label = Get<Label>(path);
        return label.font->Name() + (label.bold ? ", bold" : "");
    }
};

TEST_F(AccessibilityTest, TheReaderShowsBothTextsResizesInvertsAndCloses) {
    const std::string page = R"(
    - {name: Name, template: ui/Heading, MeshText: {text: Lupo}}
    - {name: Line, LegacyText: {text: "Che occhi grandi che hai, nonna, e che orecchie grandi!"}}
    - name: Aids
      template: ui/ReadingAids
      overrides: {BigFont: {BigFontButtonController: {titleObj: $Name, bodyObj: $Line}}}
)";
    Scenes().LoadKept("Application");
    ShowScreen(page);
    EXPECT_FALSE(Object("BigFont").IsActiveSelf());
    Settings().SetInt("UseBigFont", 1);
    ShowScreen(page);
    EXPECT_FALSE(Object("ReadAloud").IsActiveSelf());
    Tap(Object("BigFont"));

    // These references are held through the resizing and inverting below, so the reader has to
    // update its labels rather than replace them. They are not used after the reader is closed.
    const Label& title = Get<Label>("Page/Title");
    const Label& body = Get<Label>("Content/Body");
    EXPECT_EQ(title.text, "Lupo");
    EXPECT_EQ(body.text, Get<Label>("Line").text + "\n\n\n");
    EXPECT_EQ(Vec3(title.fontSize, body.fontSize, body.lineSpacing), Vec3(80, 70, 1));
    Get<Slider>("Size").SetValue(0.999f);
    // Both sizes grow by the same 79, from 80 to 159 and from 70 to 149, while the line spacing
    // grows by 0.4.
    EXPECT_THAT(Vec3(title.fontSize, body.fontSize, body.lineSpacing), IsNear(Vec3(159, 149, 1.4f)));
    // Compared after the resize, so the content must have taken the height that the body needs at
    // its new size.
    EXPECT_EQ(Object("Content").GetRectTransform().SizeDelta(), Vec2(0, body.PreferredHeight()));

    for (const auto& [ink, paper] : {std::pair(Black, White), std::pair(White, Black)}) {
        Tap(Object("Invert"));
        EXPECT_EQ(title.color, ink);
        EXPECT_EQ(body.color, ink);
        EXPECT_EQ(Get<Image>("Background").color, paper);
    }
    Tap(Object("Close"));
    EXPECT_FALSE(SceneObject::Find("BigFontCanvas(Clone)"));
}

TEST_F(AccessibilityTest, EachFontComponentReplacesTheFontsThatItKnows) {
    struct Case {
        std::string kind;
        std::string font;
        std::string becomes;
    };
    // The kind of label matters as well as the font: replacements for MeshText end in "SDF". The
    // rows ending in ", bold" expect the flag to come with the replacement, since under setting 0
    // the same labels must read without it. Plain Lora on a LegacyText has no replacement and
    // stays under each setting.
    const std::vector<Case> cases{
        {"LegacyText", "AlegreyaSans-Medium", "OpenDyslexic-Regular"},
        {"LegacyText", "AlegreyaSans-Bold", "OpenDyslexic-Bold"},
        {"LegacyText", "AlegreyaSansSC-BoldItalic", "OpenDyslexic-BoldItalic"},
        {"LegacyText", "Lora-Italic", "OpenDyslexic-Italic"},
        {"LegacyText", "Lora", "Lora"},
        {"MeshText", "AlegreyaSansSC", "OpenDyslexic-Bold SDF"},
        {"MeshText", "AlegreyaSansSC-Bold SDF", "OpenDyslexic-Bold SDF, bold"},
        {"MeshText", "Lora-Bold SDF", "OpenDyslexic-Bold SDF, bold"},
        {"MeshText", "Lora-Italic SDF", "OpenDyslexic-Italic SDF"},
        {"MeshText", "Lora-BoldItalic SDF", "OpenDyslexic-BoldItalic SDF"},
    };
    for (const int setting : {0, 1, 2}) {
        Settings().SetInt("UseDyslexicFont", setting);
        for (const auto& [kind, font, becomes] : cases) {
            // Only the controller on the screen reaches an inactive label.
            const bool isLora = font.starts_with("Lora");
            // Doubled braces are how fmt writes a single one. Only the Lora labels are active.
            ShowScreen(fmt::format(" [{{name: Text, active: {}, {}: {{font: {}}}, TextPropertisUpdater: }}]", isLora,
                                   kind, font));
            // Setting 0 changes nothing, 1 replaces fonts on active and inactive labels, and 2
            // only those of the Lora labels. So AlegreyaSans-Bold becomes OpenDyslexic-Bold under
            // 1 alone, but Lora-Italic becomes OpenDyslexic-Italic under 1 and 2.
            EXPECT_EQ(FontOf("Text"), setting == 1 || (setting == 2 && isLora) ? becomes : font) << setting;
        }
    }
}

TEST_F(AccessibilityTest, HighContrastRecoloursAndBacksTexts) {
    const std::string screen = R"(
    - name: Both
      Image: {color: red}
      LegacyText: {color: red}
      HighContrastController:
        {useWhiteImageColor: true, useWhiteTextColor: true, useBlackTextColor: true, imageToReplace: ui/panel}
    - {name: Pure, RectTransform: {size: 600}, LegacyText: {text: Bosco, color: white, alignment: topLeft}}
    - {name: Faint, LegacyText: {text: Bosco, color: [1, 1, 1, 0.5]}}
    - {name: BehindPure, Image: {enabled: false}, HighContrastController_old: {textObj: $Pure}}
    - {name: BehindFaint, Image: {color: red}, HighContrastController_old: {textObj: $Faint}}
)";
    const Color red{1, 0, 0, 1};
    ShowScreen(screen);
    EXPECT_EQ(Get<Image>("Both").color, red);
    EXPECT_FALSE(Get<Image>("BehindPure").IsEnabled());

    Settings().SetInt("UseHighContrast", 1);
    ShowScreen(screen);
    EXPECT_EQ(Get<Image>("Both").color, White);
    EXPECT_EQ(Get<Image>("Both").sprite, Assets().Load<Sprite>("ui/panel"));
    // Both text colours are asked for on this object, and black wins.
    EXPECT_EQ(Get<Label>("Both").color, Black);

    const Vec2 text(Get<Label>("Pure").PreferredWidth(), Get<Label>("Pure").PreferredHeight());
    const Image& backdrop = Get<Image>("BehindPure");
    EXPECT_TRUE(backdrop.IsEnabled());
    EXPECT_EQ(backdrop.color, Black);
    EXPECT_THAT(backdrop.GetRectTransform().Size(), IsNear(text + 16.f));
    // The text starts at the left edge of a label 600 wide, so its centre lies half the unused
    // width left of the label's centre: a text 100 wide gives (100 - 600) / 2 = -250. The vertical
    // offset is the height of the text.
    EXPECT_THAT(backdrop.GetRectTransform().AnchoredPosition(), IsNear(Vec2((text.x - 600) / 2, text.y)));
    // White at half opacity does not count as pure white, so this backdrop keeps its colour and
    // its place.
    EXPECT_EQ(Get<Image>("BehindFaint").color, red);
    EXPECT_THAT(Object("BehindFaint").GetRectTransform().AnchoredPosition(), IsNear(Vec2(0)));
}

TEST_F(AccessibilityTest, AMissingLabelOrFontCostsOnlyAWarning) {
    Settings().SetInt("UseDyslexicFont", 1);
    Settings().SetInt("UseHighContrast", 1);
    // Only Lora is in the catalogue, so no replacement font can be found and the last label has to
    // keep the font it has.
    AddFile("fonts/catalogue.yaml", "Lora: {file: lora-latin-400-normal.woff}");
    ShowScreen(R"(
    - {name: NoLabel, TextPropertisUpdater: , HighContrastController: {useBlackTextColor: true}}
    - {name: NoFont, MeshText: }
    - {name: NoReplacement, template: ui/BodyText}
)");
    EXPECT_EQ(log.Count("skipped a missing LegacyText"), 2);
    EXPECT_EQ(log.Count("skipped a missing font"), 2);
    EXPECT_EQ(FontOf("NoReplacement"), "Lora");
}

}  // namespace
