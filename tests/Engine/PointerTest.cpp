#include "Engine/Input/Input.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/CanvasScaler.h"
#include "Engine/Ui/Label.h"
#include "Engine/Ui/UiQueries.h"
#include "Support/Gestures.h"
#include "Support/WorldTest.h"

using namespace Engine;
using testing::ElementsAre;
using Kind = InputEvent::Kind;

namespace {

constexpr Vec2 Middle{540, 960};
constexpr Vec2 Nowhere{20, 20};

class PointerLog final : public Component, public HoverHandler, public PressHandler, public DragHandler {
public:
    void OnPointerEnter(const PointerEvent&) override { heard += "enter "; }
    void OnPointerExit(const PointerEvent&) override { heard += "exit "; }
    void OnPointerDown(const PointerEvent&) override { heard += "down "; }
    void OnPointerUp(const PointerEvent&) override { heard += "up "; }
    void OnPointerClick(const PointerEvent&) override { heard += "click "; }
    void OnBeginDrag(const PointerEvent&) override { heard += "begin "; }
    void OnDrag(const PointerEvent&) override { heard += "drag "; }
    void OnEndDrag(const PointerEvent&) override { heard += "end "; }

    std::string heard;
};

class PointerTest : public WorldTest {
public:
    PointerTest() {
        LoadYaml(R"(
- name: Front
  template: ui/Screen
  Canvas: {sortingOrder: 1}
  children:
    - {name: Cover, template: ui/BlackCover, active: false}
    - {name: Caption, MeshText: {text: Over everything}}
- name: Back
  template: ui/Screen
  CanvasGroup: {}
  children:
    - name: Go
      template: ui/MenuButton
      children: [{name: Icon, Image: {}}]
    - {name: Corner, RectTransform: {anchor: topRight, pivot: 1}, Image: {}}
)");
        Get<Button>("Go").onClick.AddListener(this, [this] { ++clicks; });
    }

    bool TapClicks() {
        clicks = 0;
        TapAt(Middle);
        return clicks == 1;
    }

    int clicks = 0;
};

// A slow frame gathers the taps of a person, a tenth of a second apart or more.
TEST_F(PointerTest, TapsWithinOneFrameAreSeenOneAfterTheOtherWhereTheyHappened) {
    const std::int64_t now = ports.clock->Milliseconds();
    for (const auto& [point, millisecondsAgo] : {std::pair(Middle, 200), std::pair(Nowhere, 80)}) {
        Input::Push({.kind = Kind::MouseDown, .position = point, .milliseconds = now - millisecondsAgo});
        Input::Push({.kind = Kind::MouseUp, .position = point, .milliseconds = now - millisecondsAgo + 40});
    }
    Step();
    EXPECT_TRUE(Input::WasPressed() && Input::IsHeld() && Input::IsPressTaken());
    EXPECT_EQ(Input::Position(), Middle);
    Step();
    EXPECT_TRUE(Input::WasReleased() && !Input::IsHeld() && Input::IsPressTaken());
    EXPECT_EQ(clicks, 1);
    Step();
    EXPECT_TRUE(Input::WasPressed() && !Input::IsPressTaken());
}

// A frame takes a press or a release, so a tap needs two. At a low frame rate a person's taps are as far apart as the
// frames: those that come no faster than two frames all count, however slow the frames, and quicker ones wait their
// turn.
TEST_F(PointerTest, AtALowFrameRateEveryTapOfAPersonCounts) {
    struct Case {
        float framesASecond;
        float secondsApart;
        int taps;
    };
    constexpr float HeldSeconds = 0.08f;
    for (const Case& shape : {Case{10, 0.25f, 12}, Case{4, 0.5f, 12}, Case{1, 2, 4}, Case{4, 0.25f, 3},
                              Case{10, 0.1f, 3}, Case{2, 0.15f, 2}}) {
        SCOPED_TRACE(fmt::format("{} frames a second, taps {} s apart", shape.framesASecond, shape.secondsApart));
        clicks = 0;
        const float frameSeconds = 1 / shape.framesASecond;
        const std::int64_t start = ports.clock->Milliseconds();
        std::vector<std::pair<float, Kind>> events;
        for (int tap = 0; tap < shape.taps; ++tap) {
            // Off the beat of the frames.
            const float pressed = 0.01f + static_cast<float>(tap) * shape.secondsApart;
            events.emplace_back(pressed, Kind::MouseDown);
            events.emplace_back(pressed + HeldSeconds, Kind::MouseUp);
        }
        std::size_t next = 0;
        for (float now = 0; now < events.back().first + 3; now += frameSeconds) {
            for (; next < events.size() && events[next].first <= now; ++next) {
                const auto milliseconds = start + std::llround(events[next].first * 1000);
                Input::Push({.kind = events[next].second, .position = Middle, .milliseconds = milliseconds});
            }
            world->RunFrame(frameSeconds);
            // The game's time goes no faster than World::MaxFrameSeconds a frame, the clock on the wall does.
            ports.clock->skipped +=
                std::chrono::milliseconds(std::lround(std::max(0.f, frameSeconds - World::MaxFrameSeconds) * 1000));
        }
        EXPECT_EQ(clicks, shape.taps);
    }
}

// Each row is dropped for one reason alone, or kept at every bound.
TEST(TapRuleTest, AWaitingTapIsDroppedWhenDrummedOrStaleAndAPersonsIsKept) {
    struct Case {
        const char* what;
        // In milliseconds: since the press before, until the press after, waited; and the presses of the last second.
        std::int64_t before, after, waited;
        std::size_t presses;
        bool isDropped;
    };
    const Case cases[] = {
        {"hurried: a burst's last click, behind the release under way, with the tap a frame later at 10 fps", 0, 100,
         100, 6, true},
        {"overtaken: the first of the two presses that a bouncing switch makes of one", 5000, 8, 0, 2, true},
        {"drumming: a frame of a storm that brings one click, at twenty frames a second", 50, 50, 50, 40, true},
        {"stale: the first of two taps while a chapter loads for a second and a half", 5000, 400, 1500, 2, true},
        {"a person at twenty taps a second, at every bound", 50, 50, 999, 20, false},
    };
    for (const Case& row : cases) {
        EXPECT_EQ(Input::IsDropped({.sincePressBefore = row.before,
                                    .untilPressAfter = row.after,
                                    .waited = row.waited,
                                    .pressesInTheLastSecond = row.presses}),
                  row.isDropped)
            << row.what;
    }
}

// Each frame takes one press or release, so a storm of clicks would be played out long after it ended.
TEST_F(PointerTest, ATapAfterAStormOfClicksIsAnsweredAtOnceAndTheStormEndsWithIt) {
    const Ref<PointerLog> corner = Object("Corner").Add<PointerLog>();
    const Vec2 cornerPoint = CenterOf(Object("Corner"));
    const auto storm = [this](int frames) {
        // 1,200 clicks a second, with the mouse still.
        for (int frame = 0; frame < frames; ++frame) {
            for (int click = 0; click < 20; ++click) {
                Input::Push({Kind::MouseDown, Middle});
                Input::Push({Kind::MouseUp, Middle});
            }
            Step();
        }
    };
    storm(60);
    EXPECT_GT(clicks, 20);
    int afterStorm = clicks;
    Input::Push({Kind::MouseDown, cornerPoint});
    Input::Push({Kind::MouseUp, cornerPoint});
    // The release of the click under way, then the tap.
    Step(3);
    EXPECT_EQ(corner->heard, "enter down up click ");
    EXPECT_LE(clicks - afterStorm, 1);

    storm(60);
    afterStorm = clicks;
    Wait(1);
    EXPECT_LE(clicks - afterStorm, 4) << "the taps of its last frame, and the one under way";
    EXPECT_FALSE(Input::IsHeld());
}

TEST_F(PointerTest, AStormInOneFrameKeepsTheLastTapsAndLosesNoRelease) {
    const Ref<PointerLog> corner = Object("Corner").Add<PointerLog>();
    PressAt(Middle);
    for (std::int64_t finger = 1; finger <= 5000; ++finger) {
        TouchDown(finger, Nowhere);
        TouchUp(finger, Nowhere);
    }
    ReleaseAt(Middle);
    EXPECT_FALSE(Input::IsHeld());
    EXPECT_EQ(clicks, 1);

    for (int click = 0; click < 100'000; ++click) {
        Input::Push({Kind::MouseDown, Nowhere});
        Input::Push({Kind::MouseUp, Nowhere});
        Input::Push({Kind::MouseMove, Nowhere});
    }
    Input::Push({Kind::MouseDown, CenterOf(Object("Corner"))});
    Input::Push({Kind::MouseUp, CenterOf(Object("Corner"))});
    // It follows the storm sooner than a person taps, so nothing of the storm waits before it.
    Step(2);
    EXPECT_EQ(corner->heard, "enter down up click ");
    EXPECT_FALSE(Input::IsHeld());
}

TEST_F(PointerTest, AQuickPlayerLosesNoTapAndADragOfManyMovesEndsWhereItEnded) {
    const std::int64_t now = ports.clock->Milliseconds();
    for (const std::int64_t millisecondsAgo : {300, 200, 100}) {
        Input::Push({.kind = Kind::MouseDown, .position = Middle, .milliseconds = now - millisecondsAgo});
        Input::Push({.kind = Kind::MouseUp, .position = Middle, .milliseconds = now - millisecondsAgo + 40});
    }
    Step(6);
    EXPECT_EQ(clicks, 3) << "a triple tap within a frame";

    const Ref<PointerLog> ancestor = Object("Back").Add<PointerLog>();
    const Vec2 end = Middle + Vec2(300, -100);
    PressAt(Middle);
    for (int move = 1; move <= 10'000; ++move) {
        Input::Push({Kind::MouseMove, glm::mix(Middle, end, static_cast<float>(move) / 10'000)});
    }
    Input::Push({Kind::MouseUp, end});
    Step(2);
    EXPECT_EQ(Input::Position(), end);
    EXPECT_FALSE(Input::IsHeld());
    EXPECT_THAT(ancestor->heard, testing::EndsWith("begin drag end "));
    EXPECT_EQ(clicks, 3);

    TouchDown(1, Middle);
    TouchDown(2, Nowhere);
    Step(2);
    for (int move = 1; move <= 2000; ++move) {
        TouchMove(1, Middle + Vec2(0, move));
        TouchMove(2, Nowhere + Vec2(move, 0));
    }
    Step();
    ASSERT_EQ(Input::Touches().size(), 2u);
    EXPECT_EQ(Input::Touches()[0].movement, Vec2(0, 2000));
    EXPECT_EQ(Input::Touches()[1].movement, Vec2(2000, 0));
}

TEST_F(PointerTest, OnlyTheFirstFingerIsThePointer) {
    TouchDown(7, Middle);
    TouchDown(8, Nowhere);
    Step(2);
    TouchMove(8, Nowhere + Vec2(10, 0));
    TouchMove(8, Nowhere + Vec2(30, 5));
    Step();
    ASSERT_EQ(Input::Touches().size(), 2u);
    EXPECT_EQ(Input::Touches()[1].movement, Vec2(30, 5));
    EXPECT_EQ(Input::Position(), Middle);

    TouchUp(7, Middle);
    Wait(0.5f);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(Input::IsHeld());
    EXPECT_EQ(Input::Touches().at(0).movement, Vec2(0));
    EXPECT_EQ(Get<Graphic>("Go").tint, ColorSet().normal) << "a lifted finger does not hover";
}

TEST_F(PointerTest, ACoverBlocksUntilItsGroupIsTransparentOrLetsThePointerThrough) {
    EXPECT_TRUE(TapClicks());
    EXPECT_THAT(Ui::ReachableButtons(), ElementsAre(Object("Go").Get<Button>()));

    Object("Cover").SetActive(true);
    EXPECT_FALSE(TapClicks());
    EXPECT_TRUE(Ui::ReachableButtons().empty());
    EXPECT_FALSE(Input::IsPressTaken()) << "nothing answers a cover, so the scene behind it has the press";

    auto& group = Get<CanvasGroup>("Cover");
    group.alpha = 0;
    EXPECT_TRUE(TapClicks());
    group.alpha = 1;
    group.blocksPointer = false;
    EXPECT_TRUE(TapClicks());

    EXPECT_TRUE(Input::IsPressTaken());
    Get<CanvasGroup>("Back").interactable = false;
    EXPECT_FALSE(TapClicks());
    EXPECT_FALSE(Input::IsPressTaken()) << "a button that cannot be used is a mere picture";
}

TEST_F(PointerTest, AnInterruptedPressDoesNotClick) {
    auto& button = Get<Button>("Go");
    const std::function<void(bool)> switches[] = {
        [&](bool on) { button.interactable = on; },
        [&](bool on) { button.SetEnabled(on); },
        [&](bool on) { button.Object().SetActive(on); },
    };
    for (const auto& set : switches) {
        PressAt(Middle);
        set(false);
        Step();
        set(true);
        ReleaseAt(Middle);
    }
    Drag(Middle, Nowhere);
    Drag(Nowhere, Middle);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(TapClicks());
}

TEST_F(PointerTest, AButtonMayDestroyItselfWhenClicked) {
    Get<Button>("Go").onClick.AddListener(this, [] { Object("Back").DestroyNow(); });
    EXPECT_TRUE(TapClicks());
    MovePointerTo(Nowhere);
    EXPECT_FALSE(TapClicks());
}

TEST_F(PointerTest, AButtonIsTintedByItsState) {
    const ColorSet colors;
    const auto settled = [this] {
        Wait(0.2f);
        return Get<Graphic>("Go").tint;
    };
    MovePointerTo(Middle);
    EXPECT_EQ(settled(), colors.highlighted);
    PressAt(Middle);
    EXPECT_EQ(settled(), colors.pressed);
    ReleaseAt(Nowhere);
    EXPECT_EQ(settled(), colors.normal);
    Get<Button>("Go").interactable = false;
    EXPECT_EQ(settled(), colors.disabled);
}

TEST_F(PointerTest, AnAncestorHearsHoveringAndTakesOverAPressThatBecomesADrag) {
    const Ref<PointerLog> ancestor = Object("Back").Add<PointerLog>();
    Drag(Middle, Middle + Vec2(3, 0));
    EXPECT_EQ(clicks, 1) << "a slip of the finger is still a tap";

    Drag(Middle, Middle + Vec2(200, 0), 2);
    MovePointerTo(Nowhere);
    EXPECT_EQ(clicks, 1);
    Tap(Object("Corner"));
    EXPECT_EQ(ancestor->heard, "enter begin drag drag end exit enter down up click ");
}

TEST_F(PointerTest, TheLayoutStaysInViewOnEveryShapeOfScreen) {
    const struct {
        Vec2 screen;
        Vec2 canvas;
    } cases[] = {{{540, 960}, {1080, 1920}}, {{900, 2100}, {1080, 2520}}, {{1536, 2048}, {1440, 1920}}};
    for (const auto& [screen, canvas] : cases) {
        world->screenSize = screen;
        Step();
        EXPECT_THAT(Object("Back").GetRectTransform().Size(), IsNear(canvas, 0.01f));
        EXPECT_THAT(CenterOf(Object("Go")), IsNear(screen / 2.f, 0.01f));
        EXPECT_EQ(Ui::TopmostAt(screen - 1.f), Object("Corner").Get<Graphic>());
    }
    Get<CanvasScaler>("Back").match = 0;
    Step();
    EXPECT_THAT(Object("Back").GetRectTransform().Size(), IsNear(Vec2(1080, 1440), 0.01f));
}

TEST_F(PointerTest, OnlyLabelsThatCanBeSeenAreListed) {
    EXPECT_THAT(Ui::VisibleLabels(), ElementsAre(Object("Caption").Get<Label>()));
    Object("Caption").GetRectTransform().SetAnchoredPosition({0, 2000});
    Get<Label>("Go/Label").text = "Go";
    Get<CanvasGroup>("Back").alpha = 0;
    EXPECT_TRUE(Ui::VisibleLabels().empty());
}

}  // namespace
