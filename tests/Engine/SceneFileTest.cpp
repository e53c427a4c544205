/*
 * Loads scenes and templates from YAML written in the tests and checks the objects, references and
 * error messages that come out. The fixture registers a few template files first, some sound and
 * some faulty, and the scenes then name them. Faults in the content fail the load and leave the
 * running scene alone, while a missing picture, sound or video is only logged. The last tests load
 * scenes to check the arithmetic of transforms and rectangles.
 */
#include "Engine/Audio/AudioClip.h"
#include "Engine/Probe.h"
#include "Engine/Rendering/Texture.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

class SceneFileTest : public ProbeTest {
public:
    SceneFileTest() {
        // The root and Inner point at each other, by $Inner and by "..", so a copy whose
        // references still led to the template or to another copy would show at once.
        AddFile("templates/Pair.yaml", R"(
Probe: {number: 1, color: "#FF000080", other: $Inner, onText: [Inner.Note], records: [{number: 7, object: Inner}]}
children:
  - {name: Inner, Probe: {number: 2, other: ..}}
)");
        // Loop has itself as a child, while Holder only names itself in a field; both count as
        // containing themselves. Odd puts 1.5 in an integer field, and Shelf uses Odd from its
        // second line, so that a fault can be followed through two templates.
        AddFile("templates/Loop.yaml", "children: [{template: Loop}]");
        AddFile("templates/Holder.yaml", "Probe: {pattern: Holder}");
        AddFile("templates/Odd.yaml", "Probe: {number: 1.5}");
        AddFile("templates/Shelf.yaml", "children:\n  - {name: Top, template: Odd}");
    }
};

TEST_F(SceneFileTest, EachUseOfATemplateHasItsOwnReferencesAndTakesOverrides) {
    LoadYaml(R"(
- {name: First, template: Pair}
- name: Second
  template: Pair
  Probe: {number: 10}
  overrides:
    Inner: {Probe: {other: $First}}
)");
    // The scene overrides number on the root and other on Inner. What it leaves out keeps the
    // template's value, such as the 2 on Inner, and $First reaches an object outside the copy.
    const Probe& second = Get<Probe>("Second");
    EXPECT_EQ(Get<Probe>("First").number, 1);
    EXPECT_EQ(second.number, 10);
    // The last two digits of #FF000080 are the alpha: 0x80 is 128, and 128 / 255 is about 0.502.
    EXPECT_NEAR(second.color.a, 0.5f, 0.01f);
    EXPECT_EQ(second.other, &Get<Probe>("Second/Inner"));
    EXPECT_EQ(second.other->number, 2);
    EXPECT_EQ(second.other->other, &Get<Probe>("First"));
}

TEST_F(SceneFileTest, ACopyCarriesWhatWasSetOnTheTemplateAndPointsIntoItself) {
    LoadYaml("[{name: Maker, Probe: {pattern: Pair}}]");
    const auto pattern = Get<Probe>("Maker").pattern;
    pattern->Root().Get<Probe>()->number = 5;
    const auto copy = pattern->Instantiate(&Object("Maker"));
    // Throws away what was noted while the copy was made, so that the check below sees only the
    // raised event.
    Happened();

    const auto probe = copy->Get<Probe>();
    EXPECT_EQ(copy->Path(), "Maker/Pair(Clone)");
    EXPECT_EQ(probe->number, 5);
    // Inner's ".." must lead to the root of the copy, not to that of the template.
    EXPECT_EQ(probe->other->other, probe);
    EXPECT_EQ(probe->records.at(0).object, copy->FindChild("Inner"));
    probe->onText.Raise("hello");
    EXPECT_THAT(Happened(), ElementsAre("Inner hello"));
}

TEST_F(SceneFileTest, ABrokenSceneSaysWhereAndWhyAndLeavesTheRunningOne) {
    std::string accents;
    // Each é takes two bytes in UTF-8. Behind 79 one-byte letters the first would fill bytes 80
    // and 81, and the quotation has to stop before it rather than inside it.
    for (int letter = 0; letter < 2500; ++letter) accents += "é";
    // Each pair is a scene and a piece of the error it must log. A full message gives file and
    // line, the path of the object, the key and the reason; for a fault inside a template, the
    // places where it was used follow, innermost first.
    const std::pair<std::string, std::string> cases[] = {
        {"- name: A\n  Prob: {}", "scenes/Bad.yaml:2: A: Prob: expected a component class"},
        {"- name: A\n  children:\n  - {name: B, Probe: {numbr: 1}}", ":3: A/B: numbr: Probe has no such field"},
        {"- {name: A, Probe: {number: 1.5}}", "number: expected an integer, found \"1.5\""},
        {"- {name: A, Probe: {number: 99999999999}}", "expected an integer"},
        // A huge text is quoted in part, cut between characters.
        {"- {name: A, Probe: {number: " + std::string(79, 'x') + accents + "}}",
         "found \"" + std::string(79, 'x') + "…\""},
        {"- {name: A, Transform: {position: [1, nan, 3]}}", "expected a number"},
        {"- {name: A, Probe: {other: Nobody}}", "the reference Nobody leads nowhere"},
        {"- {name: A, Probe: {other: $B}}\n- {name: B}", "expected a Probe at $B"},
        {"- {name: A, Probe: {other: $A}}\n- {name: A}", "$A could be"},
        {"- {name: A, Probe: {onCreate: [.Note]}}", "no method Note that this event can call"},
        {"- {name: A, Probe: {pattern: ../scenes/Test}}", ":1: A: pattern: there is no file"},
        {"- {template: Loop}",
         "templates/Loop.yaml:1: Loop/Loop: template: Loop contains itself; used at scenes/Bad.yaml:1"},
        {"- {name: A, Probe: {pattern: Holder}}", "Holder contains itself"},
        // A fault in a template is reported where it lies and where each template on the way was used.
        {"- {name: A, Probe: {pattern: Odd}}",
         "templates/Odd.yaml:1: Odd: number: expected an integer, found \"1.5\"; used at scenes/Bad.yaml:1"},
        {"- name: A\n  template: Shelf",
         "templates/Odd.yaml:1: A/Top: number: expected an integer, found \"1.5\"; used at templates/Shelf.yaml:2; "
         "used at scenes/Bad.yaml:2"},
        // An override that finds nothing in the copy of a template may as well point at a damaged template.
        {"- name: A\n  template: Pair\n  overrides:\n    Outer: {Probe: {number: 2}}",
         "scenes/Bad.yaml:4: A: Outer: the reference Outer leads nowhere: A has no Outer; the object is made from "
         "templates/Pair.yaml"},
        {"- {name: A, name: B}", "the key name is repeated"},
        {"- {Probe: }", "expected a map with the key name"},
        {"- name: A\r  Probe: {}\r", "scenes/Bad.yaml ends its lines in a carriage return alone, not in LF or CRLF"},
        {"- [unclosed", "scenes/Bad.yaml:1:"},
        {std::string(5000, '['), "scenes/Bad.yaml:1:"},
    };
    LoadYaml("[{name: Running}]");
    for (const auto& [yaml, complaint] : cases) {
        // Every case overwrites the same file, so each load has to read it afresh.
        AddFile("scenes/Bad.yaml", yaml);
        const SceneLoad load = Scenes().Load("Bad");
        Step();
        EXPECT_TRUE(load.HasFailed()) << yaml;
        EXPECT_TRUE(log.TakeError(complaint)) << complaint;
        EXPECT_TRUE(SceneObject::Find("Running"));
    }
}

TEST_F(SceneFileTest, AMissingPictureSoundOrVideoIsLoggedOnceWhereItIsNamedAndPlayGoesOnWithoutIt) {
    const std::pair<std::string, std::string> cases[] = {
        {"- {name: A, Image: {sprite: menu/nowhere}}",
         "scenes/Test.yaml:1: A: sprite: there is no file art/menu/nowhere.png, so it is drawn as nothing"},
        {"- {name: A, MeshRenderer: {material: cards/nowhere}}",
         "scenes/Test.yaml:1: A: material: there is no file art/cards/nowhere.png, so it is drawn as nothing"},
        {"- {name: A, AudioSource: {clip: effects/nowhere, playOnEnable: true}}",
         "scenes/Test.yaml:1: A: clip: there is no file audio/effects/nowhere.ogg, so it is silent"},
        {"- {name: A, AudioSource: {clip: music/nowhere, loop: true, playOnEnable: true}}",
         "scenes/Test.yaml:1: A: clip: there is no file audio/music/nowhere.ogg, so it is silent"},
        {"- {name: A, VideoPlayer: {clip: nowhere}}",
         "scenes/Test.yaml:1: A: clip: there is no file video/nowhere.mp4, so it shows nothing"},
    };
    for (const auto& [yaml, complaint] : cases) {
        LoadYaml(yaml);
        EXPECT_TRUE(log.TakeError(complaint)) << yaml;
        Step(3);
        EXPECT_TRUE(SceneObject::Find("A")) << yaml;
        EXPECT_THAT(ports.audio->Playing(), testing::IsEmpty()) << yaml;

        // Once: the asset stands for its file from then on, in this scene and in others.
        LoadYaml(yaml + "\n- {name: B}");
        Step();
        EXPECT_TRUE(SceneObject::Find("B")) << yaml;
    }
}

TEST_F(SceneFileTest, AMissingFileIsLoggedBehindWhoeverNamedItOrAlone) {
    Assets().Load<Texture>("nowhere", "the window's icon");
    Assets().Load<AudioClip>("effects/nowhere");
    // The description given to Load goes in front of the message; without one the message stands
    // alone.
    EXPECT_THAT(log.errors,
                testing::ElementsAre("the window's icon: there is no file art/nowhere.png, so it is drawn as nothing",
                                     "there is no file audio/effects/nowhere.ogg, so it is silent"));
    log.errors.clear();
}

TEST_F(SceneFileTest, TransformsComposeWithEulerAnglesAppliedZThenXThenY) {
    LoadYaml(R"(
- name: Parent
  Transform: {position: [1, 2, 3], rotation: [0, 90, 90], scale: 2}
  children: [{name: Child, Transform: {position: [1, 0, 1]}}]
)");
    Transform& child = Object("Child").GetTransform();
    // Scaled by 2, the child's (1, 0, 1) is (2, 0, 2). Turning 90 about Z gives (0, 2, 2), then 90
    // about Y gives (2, 2, 0), and the parent's (1, 2, 3) makes it (3, 4, 3). With Y before Z it
    // would be (1, 4, 1).
    EXPECT_THAT(child.Position(), IsNear(Vec3(3, 4, 3)));
    // Angles come back between 0 and 360, so -10 is read as 350.
    EXPECT_THAT(ToEuler(FromEuler({30, 200, -10})), IsNear(Vec3(30, 200, 350)));
    EXPECT_THAT(RotationFacing({3, 0, 0}) * Vec3(0, 0, 1), IsNear(Vec3(1, 0, 0)));

    // SetPosition works in world space. The parent then moves from x = 1 to x = 0 and takes the
    // child along, from 5 to 4.
    child.SetPosition({5, 5, 5});
    Object("Parent").GetTransform().SetLocalPosition({0, 2, 3});
    EXPECT_THAT(child.Position(), IsNear(Vec3(4, 5, 5)));
}

TEST_F(SceneFileTest, RectanglesFollowTheirAnchorsWhenTheParentIsResized) {
    LoadYaml(R"(
- name: Panel
  RectTransform: {pivot: 0, size: [1000, 500]}
  children:
    - {name: Corner, RectTransform: {anchor: topRight, position: [-60, -40]}}
    - {name: Inset, RectTransform: {margins: [10, 20, 30, 40]}}
)");
    // With its pivot at 0 the panel spans (0, 0) to (1000, 500), so the top right corner less (60,
    // 40) is (940, 460).
    EXPECT_THAT(Object("Corner").GetTransform().Position(), IsNear(Vec3(940, 460, 0)));
    Object("Panel").GetRectTransform().SetSize({200, 100});
    EXPECT_THAT(Object("Corner").GetTransform().Position(), IsNear(Vec3(140, 60, 0)));
    const RectTransform& inset = Object("Inset").GetRectTransform();
    // The margins run left, bottom, right, top: 200 - 10 - 30 = 160 wide and 100 - 20 - 40 = 40
    // high, with the lower left corner at (10, 20).
    EXPECT_THAT(inset.Size(), IsNear(Vec2(160, 40)));
    EXPECT_THAT(inset.ToWorld(Vec3(inset.LocalRect().min, 0)), IsNear(Vec3(10, 20, 0)));
}

}  // namespace
