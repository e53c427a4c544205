/*
 * Sends text commands to the playtest driver and checks both the JSON that comes back and what the
 * commands did to a running world. Most tests share a small scene written in YAML, whose Counter
 * component gives the commands fields to read and objects to tap. The last test loads the showcase
 * scene instead, and judges the rendered picture by its colours.
 */
#include <filesystem>

#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Stage.h"
#include "Engine/Settings/Settings.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Slider.h"
#include "Support/Screenshots.h"
#include "Support/WorldTest.h"
#include "playtest/Commands.h"
#include "playtest/Driver.h"

using namespace Engine;
using testing::HasSubstr;

namespace {

// A target for commands of the form Class.field. Its fields cover a number, a label and objects
// that are tappable, inactive or off the screen, so that one component can bring out both good
// answers and refusals.
class Counter final : public Component {
public:
    static void Describe(Type<Counter>& type) {
        type.Field("count", &Counter::count)
            .Field("pace", &Counter::pace)
            .Field("button", &Counter::button)
            .Field("label", &Counter::label)
            .Field("asleep", &Counter::asleep)
            .Field("away", &Counter::away)
            .Method("Add", &Counter::Add);
    }

    // The scene wires this to the Add button's onClick, so the count tells how many taps arrived.
    void Add() { ++count; }

    int count = 0;
    float pace = 0.1f;
    Ref<SceneObject> button;
    Ref<Graphic> label;
    Ref<SceneObject> asleep;
    Ref<SceneObject> away;
};

class PlaytestTest : public WorldTest {
public:
    PlaytestTest() {
        types.Add<Counter>();
        // Tight has a box of 20 units, too small for its text, and Away lies far beyond the right
        // edge. Cover comes last among the children and begins inactive, so that a test can lay it
        // over the others. Asleep has a Counter too, with a count of 7 that must not be taken for
        // that of the active one.
        LoadYaml(R"(
- {name: Asleep, active: false, Counter: {count: 7}}
- name: Screen
  template: ui/Screen
  Counter: {button: Add, label: Add/Label, asleep: $Asleep, away: Away}
  children:
    - name: Add
      template: ui/MenuButton
      RectTransform: {position: [-340, 0], pivot: 0}
      Button: {onClick: [$Screen.Add]}
      overrides: {Label: {MeshText: {text: "\"Più\"\nuno"}}}
    - {name: Away, template: ui/MenuButton, RectTransform: {position: [5000, 0]}}
    - {name: Tight, RectTransform: {position: [0, 600], size: 20}, MeshText: {text: Stretto}}
    - {name: Volume, template: ui/Slider, RectTransform: {position: [0, -460]}}
    - {name: Cover, template: ui/BlackCover, active: false}
)");
    }

    // The 2 is the number of errors that the state command is to report.
    static std::string Ask(std::string_view line) { return Playtest::RunCommand(line, 2).json; }
};

TEST_F(PlaytestTest, TapsAndDragsGoThroughThePointerToWhateverIsOnTop) {
    EXPECT_EQ(Ask("tap Counter.button"), R"({"ok": true})");
    // The same button again, by its coordinates; the stray spaces and the carriage return must not
    // matter.
    Ask(" tap-at  520 1028 \r");
    // Loading the scene ran no frame, so each of the two taps took two.
    EXPECT_EQ(Time::Frame(), 4);
    // Volume sits 460 below the middle of a screen 1920 high, so at y = 960 - 460 = 500. The drag
    // ends beyond its right end, where the value stops at 1.
    Ask("drag 300 500 1000 500 0.2");
    EXPECT_EQ(Get<Slider>("Volume").Value(), 1);

    // With the cover on top the third tap does not reach the button, and the count stays at the 2
    // of the first two.
    Object("Cover").SetActive(true);
    Ask("tap Counter.button");
    EXPECT_EQ(Ask("get Counter.count"), R"({"ok": true, "value": 2})");
}

TEST_F(PlaytestTest, ValuesAndTheStateAreAnsweredAsJson) {
    Settings().SetInt("Run", 0);
    Settings().SetString("Lang", "it");
    // An object answers whether it is active, a label its text with quotes and line breaks
    // escaped. A setting keeps its type: the number is bare, the string quoted, and one that was
    // never set is null.
    for (const auto& [line, value] : {std::pair{"get Counter.pace", "0.1"},
                                      {"get Counter.label", R"("\"Più\"\nuno")"},
                                      {"get Counter.button", "true"},
                                      {"get Counter.asleep", "false"},
                                      {"setting Run", "0"},
                                      {"setting Lang", R"("it")"},
                                      {"setting Other", "null"}}) {
        EXPECT_EQ(Ask(line), fmt::format(R"({{"ok": true, "value": {}}})", value));
    }
    // The clock stood at 0, so the state must give exactly this time.
    Ask("wait 1.5");
    // Away has a button as well, but is left out since it is off the screen. Stretto is listed
    // twice, as a text and as a clipped one.
    EXPECT_EQ(Ask("state"), R"({"ok": true, "time": 1.5, "scenes": ["Test"], "errors": 2, )"
                            R"("texts": ["\"Più\"\nuno", "Stretto"], "clipped": ["Stretto"], )"
                            R"("buttons": [{"name": "Add", "x": 520, "y": 1028}]})");
}

TEST_F(PlaytestTest, ABadCommandSaysWhyAndDoesNothing) {
    // Each reason is a part of the message, enough to tell one refusal from another.
    for (const auto& [line, reason] : {std::pair{"jump", "no command jump"},
                                       {"wait", "expected a number"},
                                       {"wait nan", "expected a number"},
                                       {"wait -1", "negative"},
                                       {"tap-at 1 2 3", "too many"},
                                       {"tap Counter", "Class.field"},
                                       {"tap Nobody.button", "no class Nobody"},
                                       {"tap Camera.enabled", "no Camera"},
                                       {"get Counter.nothing", "no field"},
                                       {"tap Counter.count", "no object"},
                                       {"tap Counter.asleep", "inactive"},
                                       {"tap Counter.away", "off screen"},
                                       {"bench 0", "at least one"},
                                       {"shot /no/such/folder.png", "cannot write"}}) {
        const Playtest::Answer answer = Playtest::RunCommand(line, 0);
        EXPECT_FALSE(answer.ok) << line;
        EXPECT_THAT(answer.json, AllOf(HasSubstr(R"("ok": false)"), HasSubstr(reason)));
    }
    // A refused command must not let time pass, not even for one frame.
    EXPECT_EQ(Time::Frame(), 0);
}

using ShowcaseTest = WorldTest;

TEST_F(ShowcaseTest, TheBoardTheWidgetsAndTheDissolvesAllReachThePicture) {
    // The products are divided as whole numbers before the conversion to float: 96 * 242 / 255
    // gives 91 and 79 * 220 / 255 gives 68, so the ground is (53, 91, 68) / 255.
    constexpr Vec3 Ground = Vec3(0x35, 0x60 * 0xF2 / 255, 0x4F * 0xDC / 255) / 255.f;
    world->screenSize = {540, 960};
    Scenes().LoadNow("Showcase");
    EXPECT_LT(Playtest::Bench(2).drawCalls, 40);

    // The process id keeps tests that run side by side from writing to the same file.
    const std::string path = testing::TempDir() + fmt::format("showcase-{}.png", getpid());
    Playtest::Shot(path);
    const auto shot = Texture::Decode(ContentFiles({testing::TempDir()}).Read(std::filesystem::path(path).filename()));
    std::filesystem::remove(path);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->Size(), Screen::Size());
    // Projects a point of the world through the main camera and reads the picture there, so the
    // checks below hold for places in the scene rather than for fixed pixels.
    const auto seenAt = [&](Vec3 point) { return ColorAt(shot->HeldPixels(), Camera::Main()->WorldToScreen(point)); };
    EXPECT_THAT(seenAt({6, 0, 4}), IsNear(Ground, 0.02f));
    EXPECT_GT(seenAt({0, 0, 1.4f}).r, 0.6f);
    const Vec3 cloak = seenAt({-0.1f, 0.7f, -0.4f});
    // A ratio, so that shading may darken the red without failing the test.
    EXPECT_GT(cloak.r, 3 * cloak.g);

    // More and more of the ground shows through the portrait.
    std::vector<float> groundShares;
    // The cutoff goes from a whole portrait, by way of a half dissolved one, to none.
    for (const float cutoff : {0.f, 0.5f, 1.f}) {
        Get<Image>("Portrait").material->SetFloat("_Cutoff", cutoff);
        groundShares.push_back(ShareOf(Stage::CaptureScreen(), Ground, 0.01f));
    }
    // The portrait covers 350 by 490 units of a canvas of 1080 by 1920, about 8.3 % of the
    // picture. All of that must turn into ground, and half of it at the middle cutoff.
    EXPECT_NEAR(groundShares[2] - groundShares[0], 350.f * 490 / (1080 * 1920), 0.005f);
    EXPECT_NEAR(groundShares[1], (groundShares[0] + groundShares[2]) / 2, 0.015f);
}

}  // namespace
