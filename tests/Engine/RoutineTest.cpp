/*
 * Steps coroutines of a small component frame by frame and checks where they pause, what resumes
 * them and what cuts them short. The routines leave notes beside those on enabling, disabling and
 * destroying, and Happened() hands over what has gathered since it was last asked. Waits are
 * counted in frames of a sixtieth of a second, so half a second ends on the 30th Step.
 */
#include "Engine/Probe.h"

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Actor : public Probe {
public:
    // The word is taken by value so that it lives in the coroutine. A reference would dangle after
    // the wait in StartRoutine(a->Say(...)), whose temporary string dies with that statement.
    Routine Say(std::string word, float after) {
        co_await Seconds(after);
        Note(word);
    }

    Routine Converse(Ref<Actor> partner) {
        Note("begin");
        co_await partner->Say("a word long enough to live on the heap", 0.5f);
        const auto isTold = [this] { return number > 0; };
        co_await Until(isTold);
        co_await EndOfFrame();
        Note("end");
    }

    Routine ActThenWait(void (*act)(SceneObject&)) {
        co_await NextFrame();
        act(Object());
        Note("acted");
        co_await NextFrame();
        Note("too far");
    }

    Routine Stumble() {
        co_await NextFrame();
        throw std::runtime_error("stumbled");
    }

    Routine FollowAStumbler() {
        co_await Stumble();
        Note("too far");
    }
};

class RoutineTest : public ProbeTest {
public:
    RoutineTest() {
        types.Add<Actor>();
        LoadYaml("[{name: A, Actor: }, {name: B, Actor: }]");
        Step();
        Happened();
        a = &Get<Actor>("A");
        b = &Get<Actor>("B");
    }

    Ref<Actor> a;
    Ref<Actor> b;
};

TEST_F(RoutineTest, RunsToItsFirstWaitAtOnceAndThenThroughEachKindOfWait) {
    const RoutineHandle handle = a->StartRoutine(a->Converse(b));
    EXPECT_THAT(Happened(), ElementsAre("A begin"));
    Step(29);
    EXPECT_THAT(Happened(), IsEmpty());
    Step();
    EXPECT_THAT(Happened(), ElementsAre("B a word long enough to live on the heap"));
    Step(5);
    EXPECT_TRUE(handle);
    a->number = 1;
    Step();
    EXPECT_THAT(Happened(), ElementsAre("A end"));
    EXPECT_FALSE(handle);
}

TEST_F(RoutineTest, EndsAtItsNextWaitAfterDeactivatingOrDestroyingItsOwnObject) {
    // Switching the object off ends the routine although it is on again before the call returns.
    // The code up to the next wait still runs, hence "A acted" without "too far".
    a->StartRoutine(a->ActThenWait([](SceneObject& object) {
        object.SetActive(false);
        object.SetActive(true);
    }));
    b->StartRoutine(b->ActThenWait([](SceneObject& object) { object.DestroyNow(); }));
    Step(3);
    EXPECT_THAT(Happened(), ElementsAre("A disable", "A enable", "A acted", "B disable", "B destroy", "B acted"));
}

TEST_F(RoutineTest, EndsWhenTheComponentWhoseRoutineItAwaitsIsGone) {
    const RoutineHandle handle = a->StartRoutine(a->Converse(b));
    b->Object().Destroy();
    Wait(1);
    EXPECT_THAT(Happened(), ElementsAre("A begin", "B disable", "B destroy"));
    EXPECT_FALSE(handle);
}

TEST_F(RoutineTest, AnExceptionEndsTheWholeChainAndIsLogged) {
    a->StartRoutine(a->FollowAStumbler());
    // Say suspends even for a wait of 0, so the routine can be stopped before it notes its word.
    a->StopRoutine(a->StartRoutine(a->Say("stopped", 0)));
    Step(2);
    EXPECT_TRUE(log.TakeError("A:Actor: stumbled"));
    EXPECT_THAT(Happened(), IsEmpty());
}

TEST_F(RoutineTest, DelayedCallsOutlastDeactivationButNotCancellationOrTheirTarget) {
    a->CallLater("Ping", 0.1f);
    // Drops only the call already asked for; the one asked for next still comes, so there is a
    // single "A ping".
    a->CancelCalls("Ping");
    a->CallLater("Ping", 0.5f);
    a->Object().SetActive(false);
    b->CallLater("Ping", 0.5f);
    b->Object().Destroy();
    Wait(1);
    EXPECT_THAT(Happened(), ElementsAre("A disable", "B disable", "B destroy", "A ping"));
}

TEST_F(RoutineTest, AStallDoesNotSkipAWait) {
    a->StartRoutine(a->Say("done", 1));
    world->RunFrame(60);
    EXPECT_THAT(Happened(), IsEmpty());
}

}  // namespace
