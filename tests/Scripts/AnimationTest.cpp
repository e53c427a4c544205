/*
 * Places one object with the component under test, lets simulated time pass and compares position,
 * scale, angle, opacity or visibility at chosen moments. Place comes first in each test and may be
 * called again to start over with a new object and a completion count of zero. Methods are sent to
 * the object by name, as a scene would do it. Expected values follow from the object's place and
 * scale in Place and from the durations in the YAML.
 */
#include <set>

#include "Engine/Rendering/Camera.h"
#include "Engine/Tweens/Tweens.h"
#include "Engine/Ui/Image.h"
#include "Scripts/Utils/CustomTweens/Animations/AnimateObject.h"
#include "Scripts/Utils/CustomTweens/Animations/UIFade.h"
#include "Support/WorldTest.h"

using namespace Engine;

namespace {

constexpr float Tolerance = 1e-3f;

// One object, "It", at (10, 100) and twice its size, on a screen half as high as the one distances are written for.
class AnimationTest : public WorldTest {
public:
    // The screen size is set before loading, so that components already find it when they start.
    // The listener can only be added after loading, and only to an AnimateObject; for other
    // components the count stays 0.
    void Place(const std::string& components, const std::string& otherObjects = "") {
        world->screenSize = {540, 960};
        LoadYaml("- {name: It, RectTransform: {position: [10, 100], scale: 2}, " + components + "}\n" + otherObjects);
        completions = 0;
        if (const auto animation = Object("It").Get<AnimateObject>()) {
            animation->OnAnimationCompleteEvent.AddListener(this, [this] { ++completions; });
        }
    }

    static void Send(std::string_view method) { Object("It").Send(method); }
    // Looked up at each call, because Place puts a new object under the same name.
    static Transform& It() { return Object("It").GetTransform(); }
    static float Alpha(std::string_view path = "It") { return Get<Graphic>(path).color.a; }
    static bool IsShown(std::string_view path) { return Object(path).IsActiveSelf(); }

    int completions = 0;
};

TEST_F(AnimationTest, OnlyAForcedFadeInJumpsAndOfTwoFadesTheLaterShowsWhileBothRun) {
    Place("UIFade: {playFadeInOnAwake: true}");
    UIFade& fade = Get<UIFade>("It");
    EXPECT_EQ(fade.GetFadeValue(), 0);
    Wait(0.5f);
    EXPECT_EQ(fade.GetFadeValue(), 1);

    // The first fade takes 3 s and runs the opposite way, so it is still under way when the
    // second, of 1 s, begins. Only the forced fade in starts from 0; the forced fade out goes on
    // from 0.4 like an unforced one.
    for (const auto& [fadeIn, force, start] : {std::tuple{true, false, 0.4f}, {true, true, 0.f}, {false, true, 0.4f}}) {
        fade.PlayFade(!fadeIn, false, 3);
        fade.SetFadeValue(0.4f);
        fade.PlayFade(fadeIn, force, 1);
        EXPECT_EQ(fade.GetFadeValue(), start);
        Wait(0.5f);
        // Half the time covers three quarters of the way, as the fade slows towards its end: from
        // 0.4 to 1 it stands at 0.85, from 0 at 0.75, and from 0.4 down to 0 at 0.1.
        EXPECT_NEAR(fade.GetFadeValue(), std::lerp(start, fadeIn ? 1.f : 0.f, 0.75f), Tolerance);
        Wait(3);
        // The later fade ended after 1 s, so the value is now the one that the earlier fade
        // reached at 3 s.
        EXPECT_EQ(fade.GetFadeValue(), fadeIn ? 0 : 1) << "the earlier fade did not run on";
    }
}

TEST_F(AnimationTest, AHiddenPanelCanBeFadedBeforeItsCreation) {
    Place("active: false, CanvasGroup: {}, UIFade: {}");
    // The object has never been active, so the fade must work without anything that is set up on
    // activation.
    Get<UIFade>("It").PlayFade(false, false, 1);
    Wait(1);
    EXPECT_EQ(Get<CanvasGroup>("It").alpha, 0);
}

TEST_F(AnimationTest, EachMotionPassesItsPlaces) {
    struct Case {
        std::string component;
        // Half a second apart.
        std::vector<Vec2> places;
        int completions = 0;
    };
    // These distances are halved by the screen. A deltaY of 200 starts the move at 100 + 100 =
    // 200; after the delay of 0.5 s it is halfway at 150 and then home at 100. With relative:
    // false, a deltaX of 60 means the place (30, 0) itself, and halfway from there to (10, 100) is
    // (20, 50).
    const std::string oneShot = ": {startOnAwake: true, duration: 1, ";
    // Distances of the tweeners are taken in full: a start offset of -300 puts the object at 100 -
    // 300 = -200.
    const std::string tweener = ": {playOnAwake: true, ease: Linear, animationTimeInSeconds: 1, ";
    // One way counts as one loop, so loopCount 3 goes to 8, back to 0 and to 8 again, where it
    // stays. A count of 0, or loop: false, gives a single way, and -1 goes on without end. With
    // both delays at 0.5 s, the rest between two ways lasts a whole second: the object arrives at
    // 1.5 s and leaves at 2.5 s.
    const std::string loop = "UITweenerPositionLoop" + tweener + "targetPosition: [8, 0], ";
    // The prefixes above leave their brace open and each row closes it. Rows without a duration,
    // or with a negative one, must leave the object where it is. The last number is the count of
    // completions, 0 for motions that do not end and for components that do not report one.
    const Case cases[] = {
        {"MoveObject" + oneShot + "deltaY: 200, delay: 0.5}", {{10, 200}, {10, 150}, {10, 100}}, 1},
        {"MoveObject" + oneShot + "deltaX: 60, relative: false}", {{20, 50}, {10, 100}}, 1},
        {"MoveObject" + oneShot + "deltaX: 60, isFrom: false}", {{25, 100}, {40, 100}}, 1},
        {"MoveObject" + oneShot + "isFrom: false, relative: false}", {{5, 50}, {0, 0}}, 1},
        {"VibrateObject" + oneShot + "loop: true}", {{-5, 100}, {10, 100}, {-5, 100}}},
        {"VibrateObject2" + oneShot + "loops: 2}", {{10, 85}, {10, 100}, {10, 85}, {10, 100}, {10, 100}}, 1},
        {"FloatObject" + oneShot + "delta: [0, 20], useSine: true, bidirectional: true}",
         {{10, 110}, {10, 100}, {10, 90}}},
        {"FloatObject" + oneShot + "delta: [0, 60]}", {{10, 100.5f}, {10, 101}}},
        {"FloatObject: {startOnAwake: true, delta: 5}", {{10, 100}}},
        {"ArrowAnimator: {startOnAwake: true, isAnimating: true, useSine: true, delta: 5}", {{10, 100}}},
        {"FloatObject: {startOnAwake: true, duration: -1, delta: [0, 600]}", {{10, 100}}},
        {"ArrowAnimator: {startOnAwake: true, isAnimating: true, useSine: true, duration: -1, delta: 5}", {{10, 100}}},
        {"UITweenerPosition" + tweener + "deltaStartPosition: [0, -300], initialDelayInSeconds: 0.5}",
         {{10, -200}, {10, -50}, {10, 100}}},
        {loop + "loop: true, loopCount: 3}", {{4, 0}, {8, 0}, {4, 0}, {0, 0}, {4, 0}, {8, 0}, {8, 0}}},
        {loop + "loop: true, loopCount: 0}", {{4, 0}, {8, 0}, {8, 0}}},
        {loop + "loop: false, loopCount: 2}", {{4, 0}, {8, 0}, {8, 0}}},
        {loop + "loop: true, loopCount: -1, initialDelayInSeconds: 0.5, loopDelayInSeconds: 0.5}",
         {{0, 0}, {4, 0}, {8, 0}, {8, 0}, {8, 0}, {4, 0}, {0, 0}, {0, 0}, {0, 0}, {4, 0}}},
        {"EnterFromSideAnim: {delayInSeconds: 0.6, animTime: 0.3}", {{-790, 100}, {10, 100}}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.component);
        Place(test.component);
        for (const Vec2 place : test.places) {
            Wait(0.5f);
            EXPECT_THAT(Vec2(It().Position()), IsNear(place, 0.05f));
        }
        EXPECT_EQ(completions, test.completions);
    }
}

TEST_F(AnimationTest, ABoxThatHasLeftComesBackToItsPlace) {
    // The empty entry among the objects to fade must be passed over.
    Place("Image: {}, FadeInFromBottom: {duration: 1, startOnAwake: true, objectsToFade: [., ~]}");
    EXPECT_EQ(Alpha(), 0);
    EXPECT_EQ(It().Position().y, 50);
    Wait(0.5f);
    // Sent halfway through the entrance, so the box turns round before it has arrived.
    Send("AnimateBackwards");
    Wait(1);
    EXPECT_EQ(It().Position().y, -50);
    EXPECT_EQ(Alpha(), 0);

    for (const char* comeBack : {"Animate", "SetInFinalState"}) {
        // After 0.1 s the box is still on its way out, after 2 s it is gone. In both cases it must
        // return to the place it was created at, not to one reckoned from where it is now.
        for (const float after : {0.1f, 2.f}) {
            Send("AnimateBackwards");
            Wait(after);
            Send(comeBack);
            Wait(2);
            EXPECT_THAT(It().Position(), IsNear(Vec3(10, 100, 0))) << comeBack << after;
            EXPECT_EQ(Alpha(), 1);
        }
    }
}

TEST_F(AnimationTest, APulseRestartsFromAndStopsAtTheCreationScale) {
    Place("PulseObject: {duration: 0.5, pulseScale: 1.5}");
    for (int pulse = 0; pulse < 2; ++pulse) {
        Send("Animate");
        Wait(0.5f);
        // Only x and y pulse: 2 * 1.5 = 3. The second pulse is sent when the first is at its
        // widest; if it took that scale as its base, it would reach 4.5.
        EXPECT_THAT(It().LocalScale(), IsNear(Vec3(3, 3, 2)));
        EXPECT_EQ(completions, pulse);
    }
    Get<AnimateObject>("It").loop = true;
    Send("Animate");
    Wait(1.5f);
    // Hiding the object in the middle of a loop must restore its scale and leave no tween behind.
    Object("It").SetActive(false);
    Step();
    EXPECT_EQ(It().LocalScale(), Vec3(2));
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(Tweens::LiveCount(), 0);
}

TEST_F(AnimationTest, ASlideTurnsBackFromWhereItIs) {
    Place("UITweenerPosition: {deltaStartPosition: [0, -300], animationTimeInSeconds: 1, ease: Linear}");
    Send("PlayAnimation");
    Wait(0.5f);
    Send("PlayBackwardsAnimation");
    Wait(0.5f);
    // Turned back at -50, halfway up from -200. The way back takes a full second again, so half a
    // second covers half of the remaining 150: -50 - 75 = -125.
    EXPECT_NEAR(It().Position().y, -125, Tolerance);
    Send("SetInFinalPosition");
    // The slide back had half a second left, and would pull the object away again if it were not
    // stopped.
    Wait(1);
    EXPECT_EQ(It().Position().y, 100);
}

TEST_F(AnimationTest, ScalesAndTurnsReachTheirTargets) {
    Place("UITweenerScale: {initialScale: 0, playOnAwake: true}");
    EXPECT_EQ(It().LocalScale(), Vec3(0));
    Wait(1);
    EXPECT_EQ(It().LocalScale(), Vec3(2));

    // Two loops are one way there and one back, so the scale ends at 3, where it began.
    Place("UITweenerScaleLoop: {initialScale: 3, targetScale: 5, playOnAwake: true, loop: true, loopCount: 2}");
    Wait(0.8f);
    EXPECT_THAT(It().LocalScale(), IsNear(Vec3(5)));
    Wait(1);
    EXPECT_EQ(It().LocalScale(), Vec3(3));

    Place("ButtonPressing: {scale: 0.5}");
    Send("Pulse");
    Wait(0.05f);
    EXPECT_THAT(It().LocalScale(), IsNear(Vec3(0.5f)));
    Wait(0.05f);
    // The button returns to a scale of 1, not to the 2 that the object was placed with.
    EXPECT_EQ(It().LocalScale(), Vec3(1));

    Place("UITweenerRotationLoop: {rotationDegrees: [0, 0, 400], animationDuration: 1, ease: Linear}");
    It().SetLocalEuler({0, 0, 10});
    Send("PlayAnimation");
    Wait(0.5f);
    Send("StopAnimation");
    Wait(1);
    // Half of 400 degrees on top of the 10 it started with. Stopping keeps the angle, and a turn
    // of more than 360 degrees is not shortened to 40.
    EXPECT_THAT(It().LocalEuler(), IsNear(Vec3(0, 0, 210), 0.01f));

    Place("SpinningLoading: {timeLoop: 2}");
    Wait(5);
    // After 5 s the third loop of 2 s is halfway, close to half a turn.
    EXPECT_THAT(It().LocalEuler(), IsNear(Vec3(0, 0, 180.5f), 0.01f));
}

TEST_F(AnimationTest, ATreeSwaysForEverWithinItsAngle) {
    Place("TreeSimpleAnim: {}");
    float widest = 0;
    for (int sample = 0; sample < 200; ++sample) {
        Wait(0.25f);
        // The remainder brings an angle such as 352 degrees to -8, so that leans to both sides
        // compare by size.
        widest = std::max(widest, std::abs(std::remainder(It().LocalEuler().z, 360.f)));
    }
    EXPECT_THAT(widest, testing::AllOf(testing::Gt(4), testing::Le(8 + Tolerance)));
    // Each new sway must take the place of the last one instead of piling up.
    EXPECT_EQ(Tweens::LiveCount(), 1);

    // A sway first leans to the angle it drew and then as far the other way, so the first lean of each new tree shows
    // one draw. A lean ends within 2 s.
    std::set<int> drawn;
    for (int tree = 0; tree < 200; ++tree) {
        Place("TreeSimpleAnim: {}");
        float lean = 0;
        for (int frame = 0; frame < 2 / FrameSeconds; ++frame) {
            Step();
            const float z = std::remainder(It().LocalEuler().z, 360.f);
            // The angle has begun to shrink, so the lean has passed its widest point, which is
            // kept.
            if (std::abs(z) < std::abs(lean)) break;
            lean = z;
        }
        drawn.insert(static_cast<int>(std::lround(lean)));
    }
    std::set<int> everyAngle;
    // -8 can be drawn but 8 cannot, which leaves 16 angles. With even draws, the chance that 200
    // trees miss one of them is about 4 in 100,000.
    for (int angle = -8; angle < 8; ++angle) everyAngle.insert(angle);
    EXPECT_EQ(drawn, everyAngle);
}

TEST_F(AnimationTest, AnArrowIsPlacedOverItsObject) {
    Place("ArrowAnimator: {object3dToFollow: $Far}",
          "- {name: Eye, Camera: {}}\n- {name: Far, Transform: {position: [0, 0, 9]}}");
    Step();
    // The object is straight ahead of the camera, so it appears at the middle of the 540 by 960
    // screen; z keeps its distance of 9.
    EXPECT_THAT(It().Position(), IsNear(Vec3(270, 480, 9)));
}

TEST_F(AnimationTest, AppearanceEffectsPlayEachTimeTheObjectIsShown) {
    const std::pair<std::string, std::string> cases[] = {
        {"Image: {}, FadeInImage: {delay: 1, duration: 1}", "It"},
        {"LegacyText: {}, TextFadeInAnim: {delayInSeconds: 1, startOnAwake: true}", "It"},
        {"Image: {}, ButtonFadeInAnim: {delayInSeconds: 1}, children: [{name: Label, LegacyText: {}}]", "Label"},
    };
    for (const auto& [components, graphic] : cases) {
        SCOPED_TRACE(components);
        Place(components);
        for (int showing = 0; showing < 2; ++showing) {
            // Changes nothing the first time, as the object is already active. The second time it
            // must bring back the transparent start and the whole delay of 1 s, which is why the
            // opacity is read at 0.9 s.
            Object("It").SetActive(true);
            Wait(0.9f);
            EXPECT_EQ(Alpha(graphic), 0);
            Wait(2);
            EXPECT_EQ(Alpha(graphic), 1);
            EXPECT_EQ(It().Position().y, 100);
            Object("It").SetActive(false);
        }
    }
}

TEST_F(AnimationTest, TextsFadeOutOnRequestWhereTheyStand) {
    for (const auto& [component, fadeOut] :
         {std::pair{"TextFadeInAnim: {}", "AnimateReverse"},
          {"FadeInFromBottom: {duration: 1, objectsToFade: [.]}", "FadeOutAllObjs"}}) {
        SCOPED_TRACE(component);
        Place(std::string("LegacyText: {}, ") + component);
        Send("Animate");
        Wait(2);
        EXPECT_EQ(Alpha(), 1);
        Send(fadeOut);
        Wait(2);
        EXPECT_EQ(Alpha(), 0);
        // Unlike AnimateBackwards, which carries the box away, these requests change the opacity
        // alone.
        EXPECT_EQ(It().Position().y, 100);
    }
}

TEST_F(AnimationTest, AVeilFadesOutWhileItIsHidden) {
    Place("Image: {}, ImageFader: {objWithColor: .}");
    Wait(1);
    EXPECT_EQ(Alpha(), 0.35f);
    Object("It").SetActive(false);
    Wait(1);
    EXPECT_EQ(Alpha(), 0);
}

TEST_F(AnimationTest, ObjectsAreActivatedInTurnAndAnEmptyEntryTakesItsTime) {
    Place("SequentialActivator: {gameObjectsToActivate: [$A, ~, $B]}",
          "- {name: A, active: false}\n- {name: B, active: false}");
    Wait(1.9f);
    EXPECT_TRUE(IsShown("A"));
    EXPECT_FALSE(IsShown("B"));
    // The empty entry has had its turn before B comes on, and is reported once.
    EXPECT_EQ(log.Count("SequentialActivator: Un GameObject nella lista è null."), 1);
    Send("RestartSequence");
    Wait(0.9f);
    // Restarting also hides A, which the first run had already shown.
    EXPECT_FALSE(IsShown("A") || IsShown("B"));
    Wait(1.2f);
    EXPECT_TRUE(IsShown("A") && IsShown("B"));
}

TEST_F(AnimationTest, OnlyWhatWasHiddenByTheChangerIsShownAgain) {
    Place("LabelsVisibilityChanger: {objs: [$A, ~, $B]}", "- {name: A}\n- {name: B, active: false}");
    EXPECT_FALSE(IsShown("A"));
    Object("It").SetActive(false);
    // Checked without a step in between, so the objects must come back during the deactivation
    // itself.
    EXPECT_TRUE(IsShown("A"));
    EXPECT_FALSE(IsShown("B"));
}

}  // namespace
