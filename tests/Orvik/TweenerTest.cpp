/*
 * Runs tweeners in a test world loaded from YAML and checks what they announce, which values they
 * reach and what they log. Place builds an object named It, empties the record of events and
 * subscribes to its tweener, so that plays, begins, finishes and stops each add a word to one
 * string, which Heard reads and empties. Tests then move time on with Wait and compare values
 * partway through a tween. Unless a test sets otherwise, the scale tween runs evenly from 0 to 1
 * in one second, and many expected numbers rest on that.
 */
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Label.h"
#include "Orvik/TweenGroups/Tweeners/EditorTweenersDelayer.h"
#include "Orvik/TweenGroups/Tweeners/TweenerAlpha.h"
#include "Orvik/TweenGroups/Tweeners/TweenerMoveFromTo.h"
#include "Orvik/TweenGroups/Tweeners/TweenerScale.h"
#include "Support/WorldTest.h"

using namespace Engine;
using namespace Orvik::TweenGroups::Tweeners;

namespace {

constexpr float Tolerance = 1e-3f;

class TweenerTest : public WorldTest {
public:
    // The returned reference belongs to the scene just loaded, so it holds only until the next
    // load.
    TweenerBase& Place(const std::string& components, const std::string& otherObjects = "") {
        LoadYaml("- {name: It, " + components + "}\n" + otherObjects);
        TweenerBase& tweener = Get<TweenerBase>("It");
        // Cleared after the load, because replacing a scene makes the tweeners of the former one
        // report a stop, which would otherwise open the new record.
        heard.clear();
        tweener.onPlay().AddListener(this, [this] { heard += "play "; });
        tweener.onBegin().AddListener(this, [this] { heard += "begin "; });
        tweener.onFinish().AddListener(this, [this] { heard += "finish "; });
        tweener.onPrematureStop().AddListener(this, [this] { heard += "stop "; });
        return tweener;
    }

    // Empties the record while returning it, so each check sees just what was announced since the
    // previous one.
    std::string Heard() { return std::exchange(heard, {}); }
    static Transform& It() { return Object("It").GetTransform(); }
    static float Scale() { return It().LocalScale().x; }

    // The scene outlives this fixture's members, and its tweeners report a stop when it ends.
    void TearDown() override { world.reset(); }

private:
    std::string heard;
};

TEST_F(TweenerTest, ReportsBeginningsContinuationsTurnsAndEnds) {
    TweenerBase& tweener = Place("TweenerScale: {}");
    EXPECT_FALSE(tweener.IsFinished());
    tweener.PlayForward();
    EXPECT_EQ(Heard(), "play begin ");
    Wait(0.5f);
    // Playing on in the direction already under way is announced as a play without a begin, while
    // a turn counts as a new beginning.
    tweener.PlayForward();
    EXPECT_EQ(Heard(), "play ");
    tweener.PlayBackwards();
    EXPECT_EQ(Heard(), "play begin ");
    Wait(0.25f);
    // Half a second forward and a quarter back leave the scale at 0.5 - 0.25 = 0.25. The next half
    // second outlasts the remaining quarter, so the tween finishes at its start.
    EXPECT_NEAR(Scale(), 0.25f, Tolerance);
    Wait(0.5f);
    EXPECT_EQ(Heard(), "finish ");
    EXPECT_TRUE(tweener.IsFinishedBackwards());

    // The false argument keeps the jump to the end silent. A forward play from there has nothing
    // left to run, so it reports a finish with no begin, and only a restart goes back to 0.
    tweener.CompleteForward(false);
    EXPECT_EQ(Heard(), "");
    EXPECT_EQ(Scale(), 1);
    tweener.PlayForward();
    EXPECT_EQ(Heard(), "play finish ");
    tweener.RestartForward();
    EXPECT_EQ(Heard(), "play begin ");
    EXPECT_EQ(Scale(), 0);
    tweener.CompleteInCurrentDirection(true);
    EXPECT_EQ(Heard(), "finish ");
    EXPECT_TRUE(tweener.IsFinishedForward());
}

TEST_F(TweenerTest, AFirstBackwardPlayRunsFromTheEndAndNeedsAnActiveObject) {
    TweenerBase& tweener = Place("active: false, TweenerScale: {to: 4}");
    // On an inactive object the play does nothing: the scale keeps its loaded 1, and the record
    // read below holds the words of the second play alone.
    tweener.PlayBackwards();
    EXPECT_EQ(Scale(), 1);
    Object("It").SetActive(true);
    tweener.PlayBackwards();
    EXPECT_EQ(Heard(), "play begin ");
    Wait(0.25f);
    // Running back from 4 towards 0, a quarter of the second takes off 1 and leaves 3.
    EXPECT_NEAR(Scale(), 3, Tolerance);
}

TEST_F(TweenerTest, EachCommandOfAnEditorOrASceneReachesItsEnd) {
    TweenerBase& tweener = Place("TweenerScale: {}");
    // The steps share one tweener, so each starts from the state its predecessor left and their
    // order matters. Completing backwards does not turn the current direction: after the forward
    // play, InspectorCompleteInCurrentDirection still goes to 1, and it goes to 0 only once a
    // backward play has run.
    const struct {
        const char* command;
        float scaleAtOnce, scaleAtLast;
        const char* heard;
    } steps[] = {
        {"InspectorPlayForward", 0, 1, "play begin finish "},
        {"InspectorCompleteBackwards", 0, 0, "finish "},
        {"InspectorCompleteInCurrentDirection", 1, 1, "finish "},
        {"InspectorPlayBackwards", 1, 0, "play begin finish "},
        {"InspectorCompleteInCurrentDirection", 0, 0, "finish "},
        {"RestartBackwards", 1, 0, "play begin finish "},
        {"InspectorCompleteForward", 1, 1, "finish "},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.command);
        tweener.Object().Send(step.command);
        EXPECT_EQ(Scale(), step.scaleAtOnce);
        // Longer than the one-second tween, so a command that starts a play has finished it by the
        // next check.
        Wait(1.5f);
        EXPECT_EQ(Scale(), step.scaleAtLast);
        EXPECT_EQ(Heard(), step.heard);
    }
}

TEST_F(TweenerTest, ADelayIsAShareOfTheSharedDuration) {
    AddFile("tweens/Slow.yaml", "data: {_durationSeconds: 2, _useEasing: true, _easing: InQuad}");
    // The shared data wins over the custom 9 seconds, so the delay is 0.5 of 2 seconds, which is
    // the 1 second that ToString shows.
    TweenerBase& tweener = Place(
        "TweenerScale: {_tweenGroup: in, sharedTweenData: Slow, customTweenData: {_durationSeconds: 9}, "
        "_delaySeconds: 0.5, isDelayPercentageOfDuration: true}");
    EXPECT_EQ(tweener.ToString(), "It (TweenerScale group: in delay: 1)");
    tweener.PlayForward();
    Wait(0.9f);
    // A second play during the delay neither restarts it nor is announced by itself. The tweener
    // already counts as playing, though nothing is heard until the delay is over.
    tweener.PlayForward();
    EXPECT_EQ(Heard(), "");
    EXPECT_TRUE(tweener.IsPlaying());
    EXPECT_FALSE(tweener.IsFinished());
    Wait(1.1f);
    EXPECT_EQ(Heard(), "play begin ");
    // Two seconds have passed, one of them delay, so the tween is halfway through its 2 seconds
    // and InQuad gives 0.5 * 0.5 = 0.25. Had the second play restarted the delay, the scale would
    // still be close to 0.
    EXPECT_NEAR(Scale(), 0.25f, 0.02f);
}

TEST_F(TweenerTest, ADelayCutShortByDeactivationIsForgotten) {
    TweenerBase& tweener = Place("TweenerScale: {_delaySeconds: 1}");
    tweener.PlayForward();
    // Deactivation drops the pending start and reports a stop, and activating the object again
    // does not bring it back. The later play waits its full second of delay and runs one more,
    // well within the 3 seconds, so its words appear once.
    Object("It").SetActive(false);
    Object("It").SetActive(true);
    EXPECT_FALSE(tweener.IsPlaying());
    tweener.PlayForward();
    Wait(3);
    EXPECT_EQ(Heard(), "stop play begin finish ");
    EXPECT_TRUE(tweener.IsFinishedForward());
}

TEST_F(TweenerTest, AfterAKillAMovementEndsWhereTheObjectThenStands) {
    TweenerBase& tweener = Place("TweenerLocalMovement: {movement: [8, 0, 0]}");
    tweener.PlayForward();
    Wait(0.5f);
    // Outside play mode the command only logs an error, and the tween goes on.
    ports.device->isPlaying = false;
    tweener.InspectorKill();
    EXPECT_TRUE(log.TakeError("You must be in play mode to use this command"));
    EXPECT_TRUE(tweener.IsPlaying());
    ports.device->isPlaying = true;
    tweener.InspectorKill();
    tweener.PlayForward();
    EXPECT_EQ(Heard(), "play begin stop play begin ");
    // The movement ends at the object's position and starts 8 before it. The first run went from
    // -8 to 0 and was killed halfway at -4, so the next one takes -4 as its end and starts at -4 -
    // 8 = -12.
    EXPECT_NEAR(It().Position().x, -12, Tolerance);
    Wait(1);
    EXPECT_NEAR(It().Position().x, -4, Tolerance);
}

TEST_F(TweenerTest, EachKindAnimatesItsOwnValue) {
    const auto x = [] { return It().Position().x; };
    // Each row gives the components, a reader for the animated value and that value after a
    // quarter of a second. A relative movement of 4 that ends at 1 starts at -3 and has reached
    // -2. The two-key curve eases at both ends: 3 * 0.0625 - 2 * 0.015625 = 0.15625. The looping
    // tween of 0.2 seconds is 0.05 into its second pass, again a quarter.
    const std::tuple<std::string, float (*)(), float> cases[] = {
        {"CanvasGroup: {}, TweenerAlpha: {}", [] { return Get<CanvasGroup>("It").alpha; }, 0.25f},
        {"Image: {}, TweenerColor: {}", [] { return Get<Image>("It").color.g; }, 0.75f},
        {"Image: {}, TweenerFillAmount: {to: 0.4}", [] { return Get<Image>("It").fillAmount; }, 0.1f},
        {"Transform: {position: 1}, TweenerRelativeMovement: {movement: 4}", x, -2},
        {"RectTransform: {position: 1}, TweenerRtRelativeMovement: {movement: 4}", x, -2},
        {"TweenerMoveFromTo: {toAnchor: $Far}", x, 2},
        {"TweenerScale: {customTweenData: {_animationCurve: [[0, 0], [1, 1]]}}", Scale, 0.15625f},
        {"TweenerScale: {customTweenData: {_durationSeconds: 0.2, _loops: -1}}", Scale, 0.25f},
    };
    for (const auto& [components, read, afterAQuarter] : cases) {
        Place(components, "- {name: Far, Transform: {position: 8}}").PlayForward();
        Wait(0.25f);
        EXPECT_NEAR(read(), afterAQuarter, Tolerance) << components;
    }
}

TEST_F(TweenerTest, ANumberIsWrittenByCultureButZeroPlainly) {
    ports.device->culture = "it_IT";
    Place("LegacyText: {}, TweenerNumberText: {to: 5, format: '0.00'}").PlayForward();
    // Zero skips the format, which would have given two decimals; other values follow it with the
    // decimal comma of the culture.
    EXPECT_EQ(Get<LegacyText>("It").text, "0");
    Wait(0.5f);
    EXPECT_EQ(Get<LegacyText>("It").text, "2,50");
}

TEST_F(TweenerTest, WithoutItsComponentItLogsAndReportsAStop) {
    for (const std::string kind : {"Alpha", "Color", "FillAmount", "RtRelativeMovement", "NumberText"}) {
        Place("Tweener" + kind + ": {}").PlayForward();
        EXPECT_TRUE(log.TakeError("to animate")) << kind;
        // The failed play leaves a stop alone, with no play or begin before it.
        EXPECT_EQ(Heard(), "stop ");
    }
}

TEST_F(TweenerTest, ACopyTakesTheValuesOnlyFromItsOwnKind) {
    Place("TweenerScale: {_tweenGroup: in, to: 3, _delaySeconds: 2}, TweenerMoveFromTo: {fromAnchor: ., toAnchor: .}",
          "- {name: Other, TweenerAlpha: {}, TweenerScale: {}, TweenerMoveFromTo: {}}");
    auto& alpha = Get<TweenerAlpha>("Other");
    int renamings = 0;
    alpha.onTweenGroupChange.AddListener(this, [&] { ++renamings; });
    // Between different kinds the group, the delay and the custom data are copied, but the target
    // value is not: alpha keeps its own 1 instead of taking 3.
    alpha.Copy(Get<TweenerScale>("It"));
    // The group is already "in" after the copy, so copying and setting raise the change event once
    // between them.
    alpha.SetTweenGroup("in");
    EXPECT_EQ(renamings, 1);
    EXPECT_EQ(alpha.DelaySeconds(), 2);
    EXPECT_EQ(alpha.customTweenData, Get<TweenerScale>("It").customTweenData);
    EXPECT_EQ(alpha.to, 1);

    Get<TweenerScale>("Other").Copy(Get<TweenerScale>("It"));
    EXPECT_EQ(Get<TweenerScale>("Other").to, Vec3(3));
    Get<TweenerMoveFromTo>("Other").Copy(Get<TweenerMoveFromTo>("It"));
    EXPECT_EQ(Get<TweenerMoveFromTo>("Other").fromAnchor.Get(), &It());
    EXPECT_FALSE(Get<TweenerMoveFromTo>("Other").toAnchor);
}

TEST_F(TweenerTest, TheDelayerStaggersItsTargets) {
    // The empty entry in the targets uses up no step: It gets 0.2 and B, the next real target, 0.2
    // + 0.1 = 0.3.
    Place(
        "TweenerScale: {}, EditorTweenersDelayer: {initialDelay: 0.2, step: 0.1, targets: [., ~, B]}, children: ["
        "{name: Hidden, active: false, TweenerScale: {}}, {name: B, TweenerScale: {customTweenData: {_durationSeconds: "
        "2}}}]");
    Object("It").Send("InspectorApply");
    EXPECT_FLOAT_EQ(Get<TweenerBase>("It").DelaySeconds(), 0.2f);
    EXPECT_FLOAT_EQ(Get<TweenerBase>("B").DelaySeconds(), 0.3f);

    Get<EditorTweenersDelayer>("It").isDelayPercentageOfDuration = true;
    // Filling the list again passes over the inactive Hidden, so B remains second. Its 0.3 is now
    // a share of its 2 seconds, giving 0.6; had Hidden taken a step, it would be 0.4 * 2 = 0.8.
    for (const char* button : {"OnReset", "InspectorPopuplate", "InspectorApply"}) Object("It").Send(button);
    EXPECT_FLOAT_EQ(Get<TweenerBase>("B").DelaySeconds(), 0.6f);
    EXPECT_EQ(Get<TweenerBase>("Hidden").DelaySeconds(), 0);
}

}  // namespace
