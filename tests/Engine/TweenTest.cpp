/*
 * Plays tweens, sequences, curves and state machines against a scene's objects and compares
 * positions at chosen moments with values worked out by hand. Most tween tests slide Box along x
 * with a linear ease, so its position follows directly from the time passed, and they gather
 * callbacks in notes. The state machine tests send events by name and check how one event
 * interrupts, blocks or follows another.
 */
#include "Engine/Tweens/StateMachine.h"
#include "Engine/Tweens/Tweens.h"
#include "Support/WorldTest.h"

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr float Tolerance = 1e-3f;

class Awaiter : public Component {
public:
    // The count goes up only once the await returns, so resumed tells how many tweens have let go
    // of their routine, whether they were completed or killed.
    Routine Await(Tween tween) {
        co_await tween;
        ++resumed;
    }

    int resumed = 0;
};

class TweenTest : public WorldTest {
public:
    TweenTest() { LoadYaml("[{name: Box}, {name: Other}]"); }

    static Transform& Box() { return Object("Box").GetTransform(); }
    static float X() { return Box().LocalPosition().x; }
    static Tween Slide(float x, float seconds = 1) {
        return Tweens::MoveLocalX(Box(), x, seconds).SetEase(Ease::Linear);
    }
    std::function<void()> Note(std::string word) {
        return [this, word] { notes.push_back(word); };
    }

    std::vector<std::string> notes;
};

TEST_F(TweenTest, StartsFromTheValueFoundAfterItsDelayAndOutlastsDeactivation) {
    Slide(30).SetDelay(0.5f).OnComplete(this, Note("complete")).OnKill(this, Note("killed"));
    Wait(0.25f);
    Box().SetLocalPosition({10, 7, 0});
    Object("Box").SetActive(false);
    Wait(0.75f);
    // One second has passed, half of it delay. The slide took its start of 10 only when the delay
    // was over, so half way to 30 it is at 20; y keeps its 7 because only x is driven.
    EXPECT_THAT(Box().LocalPosition(), IsNear(Vec3(20, 7, 0)));
    Wait(0.5f);
    EXPECT_EQ(X(), 30);
    EXPECT_THAT(notes, ElementsAre("complete", "killed"));
    EXPECT_EQ(Tweens::LiveCount(), 0);
}

TEST_F(TweenTest, LoopsRestartOrRunBack) {
    struct Case {
        int loops;
        LoopMode mode;
        float midSecondPass, afterThreeAndAHalf;
    };
    // One pass lasts a second. At 1.25 seconds the second pass is a quarter through: 2 after a
    // restart, or 6 on the way back from 8. At 3.5 seconds the endless tween is half way back in
    // its fourth pass, at 4, while the others rest where their last pass ended.
    for (const Case& test : {Case{0, LoopMode::Restart, 8, 8}, Case{2, LoopMode::Restart, 2, 8},
                             Case{2, LoopMode::BackAndForth, 6, 0}, Case{EndlessLoops, LoopMode::BackAndForth, 6, 4}}) {
        // A slide starts from the position it finds, so the result of the case before has to be
        // cleared.
        Box().SetLocalPosition(Vec3(0));
        const Tween tween = Slide(8).SetLoops(test.loops, test.mode);
        Wait(1.25f);
        EXPECT_NEAR(X(), test.midSecondPass, Tolerance) << test.loops;
        Wait(2.25f);
        EXPECT_NEAR(X(), test.afterThreeAndAHalf, Tolerance) << test.loops;
        tween.Complete();
        // An endless tween has no end to jump to, so Complete leaves it alive.
        EXPECT_EQ(tween.IsActive(), test.loops == EndlessLoops);
    }
}

TEST_F(TweenTest, ASequenceChainsItsTweensAndRetracesThem) {
    // One pass takes 2.5 seconds: the pause, 0 to 10, then 10 to -10. The second pass runs it
    // backwards, so the pause comes last and x stays at 0 for the final half second.
    Sequence(Box()).AppendInterval(0.5f).Append(Slide(10)).Append(Slide(-10)).SetLoops(2, LoopMode::BackAndForth);
    for (const float expected : {0.f, 5.f, 10.f, 0.f, -10.f, 0.f, 10.f, 5.f, 0.f, 0.f}) {
        Wait(0.5f);
        EXPECT_NEAR(X(), expected, Tolerance);
    }
    EXPECT_EQ(Tweens::LiveCount(), 0);
}

TEST_F(TweenTest, ASequenceShorterThanAFrameDoesNotDrift) {
    // One pass lasts 0.008 seconds, so a frame of a sixtieth of a second covers about two of them.
    // After 31 passes x must be exactly 0, and completion is reported once, not once per pass.
    Sequence(Box()).Append(Slide(10, 0.004f)).Append(Slide(0, 0.004f)).SetLoops(31).OnComplete(this, Note("complete"));
    Wait(1);
    EXPECT_EQ(X(), 0);
    EXPECT_THAT(notes, ElementsAre("complete"));
}

TEST_F(TweenTest, AKeptTweenPlaysBothWays) {
    const Tween tween = Tweens::MoveLocalX(Box(), 10, 1).From(2).SetEase(Ease::Linear).SetAutoKill(false);
    tween.OnComplete(this, Note("complete")).OnRewind(this, Note("rewound")).Pause();
    Wait(1);
    // From sets the start value at once: Box stood at 0 and is at 2 although the tween is paused.
    EXPECT_EQ(X(), 2);
    EXPECT_FALSE(tween.HasPlayedOnce());

    tween.Complete();
    // The tween is already at its end, so there is nothing left to play forward.
    tween.PlayForward();
    EXPECT_FALSE(tween.IsPlaying());
    tween.PlayBackwards();
    Wait(0.25f);
    // A quarter of a second back from 10 over a span of 8 leaves 8.
    EXPECT_NEAR(X(), 8, Tolerance);
    EXPECT_NEAR(tween.FullPosition(), 0.75f, Tolerance);
    Wait(1);
    EXPECT_EQ(X(), 2);
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_THAT(notes, ElementsAre("complete", "rewound"));
}

TEST_F(TweenTest, ARoutineResumesHoweverItsTweenEnds) {
    Awaiter& awaiter = *Object("Other").Add<Awaiter>();
    awaiter.StartRoutine(awaiter.Await(Slide(1, 0.1f)));
    Wait(0.2f);
    EXPECT_EQ(awaiter.resumed, 1);

    // The sequence is made for the awaiter, but the slide in it moves Box. Killing Box's tweens
    // must end the whole sequence, without calling OnComplete.
    awaiter.StartRoutine(awaiter.Await(Sequence(awaiter).Append(Slide(5)).OnComplete(this, Note("complete"))));
    Tweens::Kill(Box());
    Step();
    EXPECT_EQ(awaiter.resumed, 2);

    awaiter.StartRoutine(awaiter.Await(Slide(5).OnComplete(this, Note("complete"))));
    Object("Box").Destroy();
    Wait(2);
    EXPECT_EQ(awaiter.resumed, 3);
    EXPECT_THAT(notes, IsEmpty());
    EXPECT_EQ(Tweens::LiveCount(), 0);
}

TEST_F(TweenTest, CallbacksMayThrowKillAndBuild) {
    Tweens::Value<float>(Box(), 0, 1, 1, [](float value) {
        if (value > 0) throw std::runtime_error("bad setter");
    });
    // The second callback must run although the first one throws. It kills Box's tweens,
    // Slide(100) among them, and builds 50 new ones while tweens are being updated; x ends at 3
    // only if the old are gone and the new survive.
    Slide(1, 0).OnComplete(this, [] { throw std::runtime_error("bad callback"); }).OnComplete(this, [] {
        Tweens::Kill(Box());
        for (int index = 0; index < 50; ++index) Slide(3, 0.5f);
    });
    Slide(100);
    Wait(2);
    EXPECT_EQ(X(), 3);
    EXPECT_EQ(log.Count("bad setter"), 1);
    EXPECT_TRUE(log.TakeError("bad setter"));
    EXPECT_TRUE(log.TakeError("bad callback"));
}

TEST_F(TweenTest, OverlappingShakesLeaveTheRotationAsItWas) {
    Box().SetLocalEuler({0, 0, 20});
    Tweens::ShakeRotation(Box(), 1, 60, 6);
    Step(5);
    EXPECT_GT(glm::degrees(glm::angle(glm::inverse(FromEuler({0, 0, 20})) * Box().LocalRotation())), 50);
    // Begins while the first shake has the box well off its rest. Taking the rotation found here
    // as the one to return to would leave the box tilted for good.
    Tweens::ShakeRotation(Box(), 1, 60, 6);
    Wait(1.1f);
    // Compares turned vectors, because a quaternion and its negative are the same rotation.
    EXPECT_THAT(Box().LocalRotation() * Vec3(1, 2, 3), IsNear(FromEuler({0, 0, 20}) * Vec3(1, 2, 3)));
}

TEST(Easing, EveryEaseRunsWithoutAJumpAtItsEndsOrMiddle) {
    // An ease declared after InOutBounce would not be reached by this loop. The samples also fall
    // just outside 0 to 1.
    for (int code = 0; code <= static_cast<int>(Ease::InOutBounce); ++code) {
        for (const float time : {0.f, 0.5f, 1.f}) {
            const auto ease = static_cast<Ease>(code);
            EXPECT_NEAR(Evaluate(ease, time - 1e-5f), Evaluate(ease, time + 1e-5f), 0.01f) << code << " at " << time;
        }
    }
}

TEST(Easing, ACurveFollowsItsKeysAndSlopes) {
    const auto read = [](const std::string& text) { return Reader(Document::Parse("curve", text)).As<Curve>(); };
    EXPECT_NEAR(Curve::EaseInOut().Evaluate(0.25f), 0.15625f, Tolerance);
    // A key is time, value and slope. These two fit x squared, so 1.5 gives 2.25.
    EXPECT_NEAR(read("[[0, 0, 0], [2, 4, 4]]").Evaluate(1.5f), 2.25f, Tolerance);
    // Beyond its last key a curve holds that key's value.
    EXPECT_EQ(read("[[0, 0], [0.5, 3]]").Evaluate(1), 3);
    EXPECT_THROW(read("[[1, 0], [1, 1]]"), ContentError);
    EXPECT_THROW(read("[[1]]"), ContentError);
}

using StateMachineTest = WorldTest;

TEST_F(StateMachineTest, EventsAnimateACopysOwnChildrenAndNeverDrift) {
    LoadYaml(R"(
- name: Card
  StateMachine:
    - name: Flip
      state: Down
      events:
        Reveal:
          from: Down
          to: Up
          steps:
            - {target: Body, rotation: 0, from: [0, 0, 180], duration: 1, ease: Linear}
            - {target: Body/Glow, active: true, delay: 0.75}
          onDone: [{call: Body.SetActive, with: false}]
    - name: Tap
      events: {Tap: {steps: [{target: Body, position: [0, 1, 0], duration: 0.25, andBack: true}]}}
  children: [{name: Body, children: [{name: Glow, active: false}]}]
)");
    const auto machines = Object("Card").Instantiate()->GetAll<StateMachine>();
    SceneObject& body = Object("Card(Clone)/Body");
    // Each tap interrupts the one before in mid-air. If a tap took the height it found as its
    // rest, the body would not be back at exactly 0 in the end.
    for (int tap = 0; tap < 5; ++tap) {
        machines[1]->SendEvent("Tap");
        Wait(0.1f);
        EXPECT_GT(body.GetTransform().LocalPosition().y, 0.5f);
    }
    machines[0]->SendEvent("Unknown");
    machines[0]->SendEvent("Reveal");
    Wait(0.5f);
    // Reveal applies only from Down, which the machine has left, so this one is ignored. A restart
    // would keep the body from being switched off half a second later.
    machines[0]->SendEvent("Reveal");
    EXPECT_THAT(body.GetTransform().LocalEuler(), IsNear(Vec3(0, 0, 90), 0.01f));
    EXPECT_FALSE(body.Child(0).IsActiveSelf());
    Wait(0.5f);
    EXPECT_EQ(body.GetTransform().LocalPosition(), Vec3(0));
    EXPECT_TRUE(body.Child(0).IsActiveSelf());
    EXPECT_FALSE(body.IsActiveSelf());
    EXPECT_TRUE(Object("Card/Body").IsActiveSelf());
}

TEST_F(StateMachineTest, AnEventAlsoEndsWhatTheInterruptedOneGoesOnToPlay) {
    LoadYaml(R"(
- name: Card
  StateMachine:
    events:
      Rise: {steps: [{position: [0, 1, 0], duration: 1}], onDone: [{call: ..SendEvent, with: Drift}]}
      Drift: {steps: [{position: [5, 1, 0], duration: 3}]}
      Land: {steps: [{position: 0, duration: 1}]}
)");
    for (const char* event : {"Rise", "Land"}) Get<StateMachine>("Card").SendEvent(event);
    // Long enough for Rise and Drift together, 1 + 3 seconds. Had Rise still reached its onDone,
    // the card would end at (5, 1, 0).
    Wait(4);
    EXPECT_EQ(Object("Card").GetTransform().LocalPosition(), Vec3(0));
}

TEST_F(StateMachineTest, PlaysEachTimeItAppears) {
    LoadYaml(R"(
- name: Arm
  active: false
  StateMachine:
    eventOnEnable: Strike
    events: {Strike: {steps: [{position: 0, from: [0, 4, 0], duration: 1, ease: Linear}]}}
)");
    for (int strike = 0; strike < 2; ++strike) {
        Object("Arm").SetActive(true);
        Wait(0.25f);
        // A quarter of the way from 4 to 0 is 3, and again on the second round although the first
        // was cut off there.
        EXPECT_THAT(Object("Arm").GetTransform().Position(), IsNear(Vec3(0, 3, 0)));
        Object("Arm").SetActive(false);
    }
}

}  // namespace
