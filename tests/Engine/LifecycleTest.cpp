#include "Engine/Probe.h"

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using LifecycleTest = ProbeTest;

TEST_F(LifecycleTest, EverythingIsInjectedFirstAndStepsFollowTheDeclaredOrder) {
    LoadYaml("[{name: A, Probe: }, {name: Off, active: false, Probe: }, {name: B, EarlyProbe: }]");
    Step();
    EXPECT_THAT(Happened(), ElementsAre("A inject", "Off inject", "B inject", "B create", "B enable", "A create",
                                        "A enable", "B start", "A start"));
    EXPECT_FALSE(SceneObject::Find("Off"));

    Object("Off").SetActive(true);
    Object("Off").SetActive(true);
    EXPECT_THAT(Happened(), ElementsAre("Off create", "Off enable"));
}

TEST_F(LifecycleTest, AnObjectThatSwitchesItselfOffWhenCreatedIsNeverEnabled) {
    LoadYaml("[{name: A, Probe: {onCreate: [{call: .SetActive, with: false}]}, children: [{name: B, Probe: }]}]");
    Step();
    EXPECT_THAT(Happened(), ElementsAre("A inject", "B inject", "A create"));
}

TEST_F(LifecycleTest, DestructionWaitsForTheEndOfTheFrameAndThenNullsEveryRef) {
    LoadYaml("[{name: A, children: [{name: B, Probe: }]}]");
    Step();
    Happened();
    const Ref<Probe> probe = &Get<Probe>("B");

    Object("A").Destroy();
    Object("B").Destroy();
    EXPECT_TRUE(probe);
    Step();
    EXPECT_THAT(Happened(), ElementsAre("B disable", "B destroy"));
    EXPECT_FALSE(probe);
    EXPECT_THROW(probe->Ping(), NullRefError);
}

TEST_F(LifecycleTest, ListenersMayComeAndGoDuringARaiseAndDieWithTheirOwner) {
    LoadYaml("[{name: A, Probe: }, {name: B, Probe: }]");
    Happened();
    Probe& a = Get<Probe>("A");
    Probe& b = Get<Probe>("B");
    Event<std::string> event;
    event.AddListener(this, [&] {
        event.RemoveListeners(this);
        event.RemoveListener(&a, &Probe::Note);
        event.AddListener(&b, &Probe::Note);
    });
    event.AddListener(&a, &Probe::Note);
    event.AddListener(&a, &Probe::Ping);

    event.Raise("one");
    event.Raise("two");
    EXPECT_THAT(Happened(), ElementsAre("A ping", "A ping", "B two"));

    b.Object().DestroyNow();
    Step();
    Happened();
    event.Raise("three");
    EXPECT_THAT(Happened(), ElementsAre("A ping"));
}

TEST_F(LifecycleTest, AListenerThatThrowsIsLoggedWithItsPathAndTheOthersStillRun) {
    LoadYaml("[{name: A, children: [{name: B, Probe: }]}]");
    Happened();
    Probe& probe = Get<Probe>("B");
    probe.onText.AddListener(&probe, [&] { probe.other->Ping(); });
    probe.onText.AddListener(&probe, &Probe::Note);
    probe.onText.Raise("after");
    EXPECT_TRUE(log.TakeError("A/B:Probe: followed a null reference to a Probe"));
    EXPECT_THAT(Happened(), ElementsAre("B after"));
}

TEST_F(LifecycleTest, MessagesClimbToAncestorsAndComplainWithoutAReceiver) {
    LoadYaml("[{name: A, Probe: , children: [{name: B}]}]");
    Happened();
    Object("B").SendToSelfAndAncestors("Ping");
    EXPECT_THAT(Happened(), ElementsAre("A ping"));
    Object("B").Send("Ping");
    EXPECT_TRUE(log.TakeError("Ping has no receiver"));
}

TEST_F(LifecycleTest, ASingleLoadFromACallbackDestroysTheOldSceneFirstAndSparesKeptObjects) {
    AddFile("scenes/Next.yaml", "[{name: New, Probe: }]");
    LoadYaml("[{name: Old, Probe: }, {name: Kept, Probe: }]");
    Object("Kept").KeepAcrossLoads();
    Step();
    Happened();
    Probe& old = Get<Probe>("Old");
    old.onText.AddListener(&old, [] { Scenes().Load("Next"); });
    old.onText.Raise("");
    EXPECT_THAT(Happened(), IsEmpty());

    Step();
    EXPECT_THAT(Happened(), ElementsAre("Old disable", "Old destroy", "New inject", "New create", "New enable"));
    EXPECT_EQ(Scenes().Active()->Name(), "Next");
    EXPECT_TRUE(SceneObject::Find("Kept"));
}

TEST_F(LifecycleTest, UnloadingTwiceNotifiesOnceAndTheListenerMayLoadAgain) {
    LoadYaml("[]");
    LoadYaml("[]", "Overlay", LoadMode::Additive);
    int notices = 0;
    Scenes().onUnloaded.AddListener(this, [&](const std::string& name) {
        ++notices;
        EXPECT_FALSE(Scenes().Find(name));
        Scenes().Load(name, LoadMode::Additive);
    });
    Scenes().Unload("Overlay");
    Scenes().Unload("Overlay");
    Step(3);
    EXPECT_EQ(notices, 1);
    EXPECT_TRUE(Scenes().Find("Overlay"));
}

}  // namespace
