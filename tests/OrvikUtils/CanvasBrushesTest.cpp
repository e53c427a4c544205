/*
 * Exercises canvas helpers, from click sequences, toggles and pointer relays to a mute button and
 * two layout groups, by loading small scenes and acting on them as a user or a caller would.
 * Interaction tests place their objects under a canvas, run a frame, then tap or move the pointer
 * and read the marks their listeners left in a shared string. Layout tests call the components
 * directly and compare the resulting positions, anchors and angles with numbers worked out from
 * the sizes of the children.
 */
#include "Engine/Audio/AudioSource.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Toggle.h"
#include "OrvikUtils/CanvasBrushes/ClickSequence.h"
#include "OrvikUtils/CanvasBrushes/CustomToggle.h"
#include "OrvikUtils/CanvasBrushes/Layout/CircularLayoutGroup.h"
#include "OrvikUtils/CanvasBrushes/Layout/FixedSpacer.h"
#include "OrvikUtils/CanvasBrushes/PointerEvents.h"
#include "Support/Gestures.h"
#include "Support/WorldTest.h"

using namespace Engine;
using namespace Orvik::CanvasBrushes;
using Layout::FixedSpacer;

namespace {

class CanvasBrushes : public WorldTest {
protected:
    // The argument is spliced into the canvas's list of children, so it must be one or more YAML
    // flow entries separated by commas.
    void LoadOnCanvas(const std::string& objects) {
        LoadYaml("- {name: Canvas, Canvas: {}, children: [" + objects + "]}");
    }

    std::string heard;
};

TEST_F(CanvasBrushes, AClickSequenceStartsOverAfterAWrongPressOrAPause) {
    // A dot is a pause longer than the timeout, a comma a shorter one.
    const std::pair<std::string, std::string> cases[] = {
        {"ABA", "!"}, {"ABAABA", "!!"}, {"AABA", ""}, {"BABA", "!"}, {"A,B,A", "!"}, {"AB.A", ""}, {"AB.ABA", "!"},
    };
    for (const auto& [presses, expected] : cases) {
        LoadOnCanvas(R"(
            {name: A, Image: {}, Button: {}, children: [{name: Icon, Image: {color: red}}]},
            {name: B, RectTransform: {position: [300, 0]}, Image: {}, Button: {}},
            {name: Secret, ClickSequence: {sequence: [$A, $B, $A], secondsTimeout: 1, log: true}})");
        // The scene is rebuilt for every case, but the fixture's string lives on and has to be
        // emptied.
        heard.clear();
        First<ClickSequence>()->onSequenceCompleted.AddListener(this, [&] { heard += '!'; });
        Step();
        for (const char press : presses) {
            std::isalpha(press) ? Tap(Object(std::string(1, press))) : Wait(press == '.' ? 1.1f : 0.8f);
        }
        EXPECT_EQ(heard, expected) << presses;
    }
    // The icon inside button A ends with alpha 0 while its red is kept.
    EXPECT_EQ(Get<Image>("Icon").color, (Color{1, 0, 0, 0}));
    // The log gathers lines over all the cases. Only AABA presses A where B is due, and only the
    // two cases with a dot run into the timeout.
    EXPECT_EQ(log.Count("Secret: pressed A, expected B - index is 1"), 1);
    EXPECT_EQ(log.Count("Secret: sequence progress reset"), 2);
}

TEST_F(CanvasBrushes, ACustomToggleReportsRealChangesAndWearsItsOnColour) {
    LoadOnCanvas(R"({name: T, Image: {}, Toggle: {isOn: true, colors: {normal: black, selected: white}},
                     CustomToggle: {selectedColorBecomesOnColor: true}})");
    CustomToggle& toggle = Get<CustomToggle>("T");
    toggle.onSelected.AddListener(this, [&] { heard += '+'; });
    toggle.onUnselected.AddListener(this, [&] { heard += '-'; });
    Step();
    // The toggle is on from the start, so the first frame and this call yield a single '+' between
    // them.
    toggle.SetIsOn(true);
    EXPECT_EQ(heard, "+");
    // While the toggle is on, its selected colour stands in for the normal one; switching it off
    // brings back the original black.
    EXPECT_EQ(toggle.Toggle()->colors.normal, White);
    Tap(Object("T"));
    // Repeats the state that the tap has just set, so no second '-' is added.
    toggle.OnToggleValueChanged(false);
    EXPECT_EQ(heard, "+-");
    EXPECT_EQ(toggle.Toggle()->colors.normal, Black);
}

TEST_F(CanvasBrushes, PointerEventsRelayEnterClickAndExit) {
    LoadOnCanvas(R"({name: Spot, Image: {}, PointerEvents: {onPointerExit: [{call: $Hint.SetActive, with: false}]}},
                    {name: Hint})");
    PointerEvents& events = Get<PointerEvents>("Spot");
    const Vec2 center = CenterOf(Object("Spot"));
    events.onPointerEnter.AddListener(this, [&] { heard += "enter "; });
    events.onPointerClick.AddListener(this, [&](const Ref<PointerEvents>& source, const PointerEvent& data) {
        // The mark is added only if the event names its sender and carries the position of the
        // tap.
        if (source.Get() == &events && data.position == center) heard += "click";
    });
    Step();
    TapAt(center);
    EXPECT_EQ(heard, "enter click");
    EXPECT_TRUE(Object("Hint").IsActiveSelf());
    // Leaves Spot, which fires the exit call wired in the scene and hides Hint.
    MovePointerTo({5, 5});
    EXPECT_FALSE(Object("Hint").IsActiveSelf());
}

TEST_F(CanvasBrushes, TheMuteButtonSilencesOnlyAFullVolume) {
    LoadOnCanvas(
        "{name: Mute, Image: {}, Button: {}, AudioSource: {volume: 0.5}, AudioSourceMuteButton: {audioSource: .}}");
    Step();
    // The source starts at 0.5, which is not full, so the first tap raises it to 1. Only from 1
    // does a tap silence it, and the next one returns to 1.
    for (const float volume : {1.f, 0.f, 1.f}) {
        Tap(Object("Mute"));
        EXPECT_EQ(Get<AudioSource>("Mute").Volume(), volume);
    }
}

TEST_F(CanvasBrushes, AFixedSpacerKeepsTheFirstChildLeftmostOrTopmost) {
    // The container's direction picks the anchor and the children's direction the axis along which
    // they are placed. In a row the children take 100 + 10 + 50 = 160, so centred they start at
    // -80, with centres at -30 and 55. In a column they take 20 + 10 + 30 = 60, and First on top
    // has its centre at 30 - 10 = 20. In the last, mixed case the places run leftwards from 0:
    // -50, then -100 - 10 - 25 = -135.
    const struct {
        bool containerHorizontal, childrenHorizontal;
        std::string alignment;
        Vec2 anchor, first, second;
    } cases[] = {
        {true, true, "Center", {0.5f, 0.5f}, {-30, 7}, {55, 7}},
        {true, true, "LeftOrBottom", {0, 0.5f}, {50, 7}, {135, 7}},
        {true, true, "RightOrTop", {1, 0.5f}, {-110, 7}, {-25, 7}},
        {false, false, "Center", {0.5f, 0.5f}, {7, 20}, {7, -15}},
        {false, false, "LeftOrBottom", {0.5f, 0}, {7, 50}, {7, 15}},
        {false, false, "RightOrTop", {0.5f, 1}, {7, -10}, {7, -45}},
        {false, true, "RightOrTop", {0.5f, 1}, {-50, 7}, {-135, 7}},
    };
    for (const auto& [containerHorizontal, childrenHorizontal, alignment, anchor, first, second] : cases) {
        SCOPED_TRACE(fmt::format("{} {} {}", containerHorizontal, childrenHorizontal, alignment));
        // Plain has no RectTransform and takes no room, whereas Second is laid out even though it
        // is inactive. Doubled braces are literal ones for the formatter.
        LoadYaml(fmt::format(R"(
- name: Row
  RectTransform: {{}}
  FixedSpacer: {{_containerIsHorizontal: {}, _childrenAreHorizontal: {}, _alignment: {}}}
  children:
    - {{name: Plain, Transform: {{}}}}
    - {{name: First, RectTransform: {{position: 7, size: [100, 20]}}}}
    - {{name: Second, active: false, RectTransform: {{position: [7, 7], size: [50, 30]}}}}
)",
                             containerHorizontal, childrenHorizontal, alignment));
        Step();
        // Loading and running a frame move nothing; the children are placed once a setting
        // changes. The 7 on the other axis survives that too.
        EXPECT_THAT(Get<RectTransform>("First").AnchoredPosition(), IsNear(Vec2(7)));
        First<FixedSpacer>()->SetSpacing(10);
        EXPECT_THAT(Get<RectTransform>("First").AnchoredPosition(), IsNear(first));
        EXPECT_THAT(Get<RectTransform>("Second").AnchoredPosition(), IsNear(second));
        EXPECT_THAT(Get<RectTransform>("Second").AnchorMin(), IsNear(anchor));
        EXPECT_THAT(Get<RectTransform>("Second").AnchorMax(), IsNear(anchor));
    }
}

TEST_F(CanvasBrushes, AFixedSpacerLaysOutAgainAfterEachChangeOfASetting) {
    LoadYaml(
        "- {name: Row, RectTransform: {}, FixedSpacer: {}, children: [{name: Only, RectTransform: {size: [8, 4]}}]}");
    FixedSpacer& spacer = *First<FixedSpacer>();
    const RectTransform& child = *spacer.FirstChild();
    spacer.SetAlignment(FixedSpacer::AlignmentType::LeftOrBottom);
    // Half the width of 8 puts the left edge on the anchor. After the switch to a column, half the
    // height of 4 sets y to 2, and x keeps its 4.
    EXPECT_THAT(child.AnchoredPosition(), IsNear(Vec2(4, 0)));
    spacer.SetAreChildrenHorizontal(false);
    EXPECT_THAT(child.AnchoredPosition(), IsNear(Vec2(4, 2)));
    EXPECT_THAT(child.AnchorMin(), IsNear(Vec2(0, 0.5f)));
    spacer.SetIscontainerHorizontal(false);
    // Only the anchor along the container's axis is written, so x stays at 0 from the horizontal
    // layout while y drops from 0.5 to 0.
    EXPECT_THAT(child.AnchorMin(), IsNear(Vec2(0)));

    // The child reference must not be used from here on. Without children the group gives an empty
    // first child and a space of 0.
    Object("Only").DestroyNow();
    EXPECT_FALSE(spacer.FirstChild());
    EXPECT_EQ(spacer.ComputeChildrenSpace().space, 0);
}

TEST_F(CanvasBrushes, ACircularGroupSharesOutTheTurnAndKeepsOtherAngles) {
    LoadYaml(R"(- {name: Ring, CircularLayoutGroup: {}, children: [
        {name: A}, {name: B, Transform: {rotation: [10, 20, 5]}}, {name: C}, {name: D}]})");
    auto& ring = Get<Layout::CircularLayoutGroup>("Ring");
    ring.Refresh();
    // Four children are 360 / 4 = 90 degrees apart. Clockwise, B turns to -90, read as 270, and D
    // to 90; the other way round D gets 270. Only the z angle is replaced, so B keeps its 10 and
    // 20.
    EXPECT_THAT(Get<Transform>("B").LocalEuler(), IsNear(Vec3(10, 20, 270)));
    EXPECT_THAT(Get<Transform>("D").LocalEuler(), IsNear(Vec3(0, 0, 90)));
    ring.clockwise = false;
    ring.Refresh();
    EXPECT_THAT(Get<Transform>("D").LocalEuler(), IsNear(Vec3(0, 0, 270)));
}

}  // namespace
