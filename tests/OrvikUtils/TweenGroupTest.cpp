/*
 * Plays tween groups, sub groups, transitions and scene changes in small worlds written in YAML,
 * and compares the events heard and the scales reached with what is expected. A test loads its
 * objects, starts playback and moves time on with Wait or Step, while listeners append words to
 * one shared string. Heard returns that string and empties it, so an expectation covers just the
 * events since the last reading. The scene tests reuse this fixture and add a door that loads a
 * second scene.
 */
#include "OrvikUtils/TweenGroups/SceneTransitionCoordinator.h"
#include "OrvikUtils/TweenGroups/SubTweenGroupController.h"
#include "OrvikUtils/TweenGroups/TweenGroupsTransition.h"
#include "OrvikUtils/TweenGroups/TweenerTemplate.h"
#include "Support/WorldTest.h"

using namespace Engine;
using namespace Orvik::TweenGroups;
using Orvik::Scenes::SceneTransitioner;

namespace {

constexpr float Tolerance = 1e-3f;

class TweenGroupTest : public WorldTest {
public:
    // An object whose tweener scales it from 0 to 1.
    static std::string Member(const std::string& name, const std::string& more = "",
                              const std::string& fields = "_tweenGroup: g") {
        // Objects load at scale 1 and forward play starts them from 0, so a scale of 1 can mean
        // either finished or never started.
        return "{name: " + name + ", TweenerScale: {" + fields + "}, " + more + "}";
    }

    TweenGroupController& Place(const std::string& options, const std::string& members) {
        LoadYaml("- {name: Group, TweenGroupController: {_group: g, " + options + "}, children: [" + members + "]}");
        heard.clear();
        Note(Group().onTweenBegin, "begin");
        Note(Group().onTweenFinish, "finish");
        return Group();
    }

    // "One" plays for one second and "Two" for two.
    void PlaceTwoGroups(const std::string& otherObjects = "") {
        LoadYaml("- " + Member("One", "TweenGroupController: {}", "") + "\n- " +
                 Member("Two", "TweenGroupController: {}", "customTweenData: {_durationSeconds: 2}") + "\n" +
                 otherObjects);
    }

    template <class... Args>
    void Note(Event<Args...>& event, const std::string& word) {
        event.AddListener(this, Noting(word));
    }
    std::function<void()> Noting(const std::string& word) {
        return [this, word] { heard += word + " "; };
    }
    std::string Heard() { return std::exchange(heard, {}); }

    static TweenGroupController& Group(std::string_view path = "Group") { return Get<TweenGroupController>(path); }
    static float Scale(std::string_view path) { return Object(path).GetTransform().LocalScale().x; }

    // The scene outlives this fixture's members, and its groups finish when it ends.
    void TearDown() override { world.reset(); }

private:
    std::string heard;
};

TEST_F(TweenGroupTest, FinishesWithItsLastMemberAndTurnsRoundMidway) {
    auto& group = Place("deactivateOption: OnCompleteBackwards",
                        Member("A") + "," + Member("Slow", "", "_tweenGroup: g, _delaySeconds: 1") + "," +
                            Member("Stranger", "", "_tweenGroup: other"));
    // A ends after 1 second and Slow, delayed by 1, after 2. The second call at 0.5 seconds
    // changes nothing, so at 1.5 seconds just begin was heard, and the finish has come by 2.5.
    group.PlayForward();
    Wait(0.5f);
    group.PlayForward();
    EXPECT_EQ(Scale("Stranger"), 1);
    Wait(1);
    EXPECT_EQ(Heard(), "begin ");
    Wait(1);
    EXPECT_EQ(Heard(), "finish ");
    group.PlayForward();
    EXPECT_EQ(Heard(), "begin finish ");

    // Turning round halfway is a new begin but no finish, hence two begins for one finish. The
    // group object survives the forward end, because this option deactivates it after a backwards
    // end alone.
    group.PlayBackwards();
    Wait(0.5f);
    group.PlayForward();
    Wait(3);
    EXPECT_EQ(Heard(), "begin begin finish ");
    EXPECT_EQ(Scale("A"), 1);
    EXPECT_TRUE(Object("Group").IsActiveSelf());
    group.PlayBackwards();
    Wait(3);
    EXPECT_FALSE(Object("Group").IsActiveSelf());
}

TEST_F(TweenGroupTest, OptionsDecideWhichMembersAreStarted) {
    const std::string members = Member("Hidden", "active: false") + "," +
                                Member("Off", "", "_tweenGroup: g, enabled: false") +
                                ", {name: Shut, active: false, children: [" + Member("Buried") + "]}";
    // The expected text joins the names that were started, in the order Hidden, Off, Buried.
    // Hidden needs its object activated and Off its component enabled. Buried is active itself but
    // sits under the inactive Shut, so it starts when Shut is the target and may be activated.
    const std::pair<std::string, std::string> cases[] = {{"", "HiddenOff"},
                                                         {"activateObjects: false", "Off"},
                                                         {"enableComponents: false", "Hidden"},
                                                         {"includeChildren: false", ""},
                                                         {"_target: Shut", "Buried"},
                                                         {"_target: Shut, activateObjects: false", ""}};
    for (const auto& [options, expected] : cases) {
        Place(options, members).PlayForward();
        std::string started;
        for (const char* name : {"Hidden", "Off", "Buried"}) started += Get<ITweener>(name).IsPlaying() ? name : "";
        EXPECT_EQ(started, expected) << options;
    }
}

TEST_F(TweenGroupTest, AMemberThatIsStoppedOrDestroyedCountsAsEnded) {
    Place("", Member("A") + "," + Member("B")).PlayForward();
    // A drops out but B still plays, so there is no finish yet. B's destruction is seen by the
    // next step and ends the group, and the two seconds after that show that the finish is not
    // repeated.
    Object("A").SetActive(false);
    EXPECT_EQ(Heard(), "begin ");
    Object("B").Destroy();
    Step();
    EXPECT_EQ(Heard(), "finish ");
    Wait(2);
    EXPECT_EQ(Heard(), "");
}

TEST_F(TweenGroupTest, StartOptionsAndRestarts) {
    Place("playOnStartOption: Backwards, deactivateOption: OnCompleteBoth", Member("A"));
    Step();
    EXPECT_EQ(Heard(), "begin finish ");
    EXPECT_EQ(Scale("A"), 0);
    EXPECT_FALSE(Object("Group").IsActiveSelf());

    auto& group = Place("playOnStartOption: Forward, restartTweeners: true, dynamicTweens: false", Member("A"));
    Wait(0.5f);
    EXPECT_NEAR(Scale("A"), 0.5f, Tolerance);
    // The clone arrives after the group has started. With dynamicTweens off the next play does not
    // pick it up, while restartTweeners sends A from 0.5 back to 0.
    Object("A").Instantiate(&Object("Group"));
    group.PlayForward();
    EXPECT_EQ(Scale("A"), 0);
    EXPECT_FALSE(Get<ITweener>("A(Clone)").IsPlaying());
}

TEST_F(TweenGroupTest, AMembersListenerMayTurnTheGroupWhileItStarts) {
    // A's begin event calls Play with false, which turns the group while PlayForward is still
    // starting its members. It must still end, with one begin and one finish.
    Place("",
          Member("A", "", "_tweenGroup: g, _onBegin: [{call: $Group.Play, with: [false, nobody]}]") + "," + Member("B"))
        .PlayForward();
    Wait(2);
    EXPECT_EQ(Heard(), "begin finish ");
    EXPECT_FALSE(Group().IsPlaying());
}

TEST_F(TweenGroupTest, ASubGroupPlaysOneGroupEachWay) {
    auto& group = Place(
        "",
        "{name: Sub, SubTweenGroupController: {_group: g, forwardSubGroup: in, backwardsSubGroup: out}, children: [" +
            Member("In", "", "_tweenGroup: in") + "," + Member("Out", "", "_tweenGroup: out") + "]}");
    auto& sub = Get<SubTweenGroupController>("Sub");
    // Each direction picks its own sub group, and both run forward: a quarter second into
    // backwards play Out has risen to 0.25 while In rests at 1. Hence IsFinishedForward holds in
    // both rounds.
    for (const bool forward : {true, false}) {
        group.Play(forward);
        Wait(0.25f);
        EXPECT_NEAR(Scale(forward ? "In" : "Out"), 0.25f, Tolerance);
        EXPECT_EQ(Scale(forward ? "Out" : "In"), 1);
        Wait(1);
        EXPECT_EQ(Heard(), "begin finish ");
        EXPECT_TRUE(sub.IsFinishedForward());
    }
    EXPECT_THROW(sub.Complete(true, false), NotImplementedError);
    EXPECT_THROW(sub.Copy(sub), NotImplementedError);
}

TEST_F(TweenGroupTest, SubGroupsNeverDriveThemselvesNorEachOtherInACircle) {
    // Both controllers belong to g and name g as the group to play, so following the names would
    // lead round in a circle without end. The group must finish within a step instead.
    const std::string selfNamed = "{_group: g, forwardSubGroup: g, restartTweeners: true}";
    Place("playOnStartOption: Forward", "{name: Sub, SubTweenGroupController: [" + selfNamed + "," + selfNamed + "]}");
    Step();
    EXPECT_EQ(Heard(), "begin finish ");
}

TEST_F(TweenGroupTest, ATemplateGivesAnObjectAWorkingGroup) {
    LoadYaml("- " + Member("Model", "TweenerTemplate: {}, TweenGroupController: {_group: g}", "_tweenGroup: g, to: 5") +
             "\n- {name: Plain}");
    Get<TweenerTemplate>("Model").InstantiateTemplate(&Object("Plain"));
    Group("Plain").PlayForward();
    Wait(1);
    EXPECT_EQ(Scale("Plain"), 5);
    EXPECT_EQ(Scale("Model"), 1);
}

TEST_F(TweenGroupTest, ACoordinatorReportsOnceAndServesOnce) {
    PlaceTwoGroups();
    TweenGroupsCoordinator both({&Group("One"), &Group("Two")});
    both.PlayGroupsForward(Noting("all"));
    // A repeated call in the same direction leaves the run and its callback as they are. The
    // opposite direction throws, so the way back needs a new coordinator, made below from the Args
    // of this one.
    both.PlayGroupsForward();
    Wait(1.5f);
    EXPECT_EQ(Heard(), "");
    EXPECT_THROW(both.PlayGroupsBackwards(), InvalidOperationError);
    Wait(1);
    EXPECT_EQ(Heard(), "all ");

    TweenGroupsCoordinator again{TweenGroupsCoordinator::Args(both)};
    again.PlayGroupsBackwards(Noting("again"));
    Wait(1.5f);
    // One finished after 1 second and Two still needs half a second, yet the extra finish of One
    // is enough for the report: finishes are counted, not groups.
    Group("One").PlayBackwards();
    EXPECT_EQ(Heard(), "again ");

    // With no groups each call reports at once, and the second one uses the callback that the
    // first left behind.
    TweenGroupsCoordinator none{TweenGroupsCoordinator::Groups()};
    none.PlayGroupsForward(Noting("none"));
    none.PlayGroupsForward();
    EXPECT_EQ(Heard(), "none none ");
}

TEST_F(TweenGroupTest, AControllerCanBeGivenAnotherGroupAndTarget) {
    auto& group = Place("", Member("A", "", "_tweenGroup: h") + "," + Member("B", "", "_tweenGroup: h"));
    Note(group.onTweenGroupChange, "renamed");
    // The group is g already and the last h repeats the one before, so three calls cause one
    // change event.
    for (const char* name : {"g", "h", "h"}) group.SetGroup(name);
    group.SetTarget(&Object("B"));
    Object("Group").Send("InspectorPlayBackwards");
    Wait(1.5f);
    EXPECT_EQ(Heard(), "renamed begin finish ");
    EXPECT_EQ(Scale("A"), 1);
    EXPECT_EQ(Scale("B"), 0);

    ports.device->isPlaying = false;
    Object("Group").Send("InspectorPlayForward");
    EXPECT_TRUE(log.TakeError("You must be in play mode to use this command"));
    EXPECT_FALSE(group.IsPlaying());
}

TEST_F(TweenGroupTest, ATransitionChainsItsGroupsAndRetracesThem) {
    PlaceTwoGroups("- {name: Link, TweenGroupsTransition: {_source: $One, _destination: $Two}}");
    auto& link = Get<TweenGroupsTransition>("Link");
    Note(link.onBegin, "begin");
    Note(link.onTransitioning, "between");
    Note(link.onEnd, "end");
    // The source runs backwards first and then the destination forward: One takes 1 second, and 1
    // second later Two is halfway through its 2. The second call repeats the begin event without
    // starting the chain anew.
    link.PlayForward();
    link.PlayForward();
    Wait(2);
    EXPECT_EQ(Scale("One"), 0);
    EXPECT_NEAR(Scale("Two"), 0.5f, Tolerance);
    Wait(1);
    EXPECT_EQ(Heard(), "begin begin between end ");
    link.PlayBackwards();
    Wait(2.5f);
    EXPECT_EQ(Scale("Two"), 0);
    EXPECT_NEAR(Scale("One"), 0.5f, Tolerance);
    Wait(1);
    EXPECT_EQ(Heard(), "begin between end ");

    // A missing destination is noticed after the source has played, so between is still heard but
    // end is not. A missing source stops the run right after begin and leaves Two untouched.
    link.SetDestination(nullptr);
    link.PlayForward();
    Wait(2);
    EXPECT_EQ(Heard(), "begin between ");
    EXPECT_TRUE(log.TakeError("the destination is not set"));

    link.SetDestination(&Group("Two"));
    link.SetSource(nullptr);
    link.PlayForward();
    Wait(2);
    EXPECT_EQ(Heard(), "begin ");
    EXPECT_TRUE(log.TakeError("Link:TweenGroupsTransition: the source is not set"));
    EXPECT_EQ(Scale("Two"), 0);
}

class SceneTransitionTest : public TweenGroupTest {
public:
    SceneTransitioner& PlaceDoor(const std::string& options = "") {
        AddFile("scenes/Next.yaml", "[{name: Shown}, {name: Hidden, active: false}]");
        PlaceTwoGroups("- {name: Door, SceneTransitioner: {nextSceneName: Next, " + options + "}}");
        return Get<SceneTransitioner>("Door");
    }

    // The active one has a star.
    static std::string Loaded() {
        std::string names;
        for (const auto& scene : Scenes().Loaded()) names += scene->Name() + (scene == Scenes().Active() ? "* " : " ");
        return names;
    }
};

TEST_F(SceneTransitionTest, SwitchesByItselfUnlessToldNotTo) {
    PlaceDoor("onStart: true");
    Step();
    EXPECT_EQ(Loaded(), "Next* ");

    auto& door = PlaceDoor();
    Note(door.AdditiveSceneLoaded, "arrived");
    door.TransitionToNextScene(true, true);
    Step(2);
    EXPECT_EQ(Heard(), "arrived ");
    EXPECT_EQ(Loaded(), "Next* ");
}

TEST_F(SceneTransitionTest, AnAdditiveLoadWaitsAndCanBeTakenBack) {
    auto& door = PlaceDoor("autoCompleteTransition: false");
    Note(door.ParentSceneActivated, "parent");
    door.TransitionToNextAsync();
    door.TransitionToNextAsync();
    // The load is still under way, so completing does not switch scenes here, and the second
    // request does not load Next twice.
    door.CompleteTransition();
    Step(2);
    EXPECT_EQ(Loaded(), "Test* Next ");
    door.UnloadNextScene();
    Step();
    EXPECT_EQ(Loaded(), "Test* ");

    door.TransitionToNextAsync();
    Step();
    Scenes().SetActive(door.NextScene());
    EXPECT_FALSE(door.IsCurrentScene());
    EXPECT_EQ(Heard(), "");
    door.ActivateSceneAndUnloadOthers();
    Step();
    EXPECT_EQ(Heard(), "parent ");
    EXPECT_EQ(Loaded(), "Test* ");
}

TEST_F(SceneTransitionTest, TheNextSceneStaysOffUntilTheAnimationsEnd) {
    const Ref<SceneTransitioner> door = &PlaceDoor();
    const TweenGroupsCoordinator::Groups groups{&Group("One"), &Group("Two")};
    SceneTransitionCoordinator transition(door, true, true, std::make_shared<TweenGroupsCoordinator>(groups));
    transition.PlayTransitionForward(Noting("done"));
    // Next arrives early, but Two runs for 2 seconds, so the new objects are held off until then.
    // Afterwards Shown comes back on while Hidden keeps the inactive state from its scene file.
    Wait(1.5f);
    EXPECT_EQ(Loaded(), "Test* Next ");
    EXPECT_FALSE(Object("Shown").IsActiveSelf());
    Wait(1);
    EXPECT_EQ(Heard(), "done ");
    EXPECT_EQ(Loaded(), "Next* ");
    EXPECT_TRUE(Object("Shown").IsActiveSelf());
    EXPECT_FALSE(Object("Hidden").IsActiveSelf());
}

TEST_F(SceneTransitionTest, WithoutAnimationsItEndsWhenTheSceneArrives) {
    // An empty coordinator reports at once, so done has just the scene to wait for. With both
    // flags false, Test stays loaded and active.
    const auto none = std::make_shared<TweenGroupsCoordinator>(TweenGroupsCoordinator::Groups());
    SceneTransitionCoordinator transition(&PlaceDoor(), false, false, none);
    transition.PlayTransitionBackwards(Noting("done"));
    EXPECT_EQ(Heard(), "");
    Step(2);
    EXPECT_EQ(Heard(), "done ");
    EXPECT_EQ(Loaded(), "Test* Next ");
}

}  // namespace
