/*
 * Covers small independent components: a frame rate readout, input and version texts,
 * creation-time switches, shared events, position transfer between scenes, pinches, particle ends
 * and colour changes. Each test loads a scene, feeds it frames, touches or text, and checks the
 * values, events or log lines that follow. The readout tests choose the length of each frame
 * themselves, so the expected rate is known exactly. Fake device settings such as culture and
 * touch support are changed through the ports the fixture provides.
 */
#include "Engine/Input/Input.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Label.h"
#include "Engine/Ui/TextInput.h"
#include "OrvikUtils/Gestures/PinchGestureDetector.h"
#include "OrvikUtils/Particles/ParticleSystemEvents.h"
#include "OrvikUtils/Scenes/SceneCanvasPositionTransfer.h"
#include "OrvikUtils/ScriptableMagic/ScriptableEvent.h"
#include "OrvikUtils/Textual/FpsCounter.h"
#include "OrvikUtils/Textual/InputEmptyFilledEvents.h"
#include "Support/Gestures.h"
#include "Support/WorldTest.h"

using namespace Engine;
using Orvik::Textual::FpsCounter;
using testing::ElementsAre;

namespace {

class FpsReadout : public WorldTest {
protected:
    // The component and the label it writes to share one object. Both references are taken anew on
    // each load, as the former scene's objects are replaced.
    void Load(const std::string& fields) {
        LoadYaml("- {name: Fps, LegacyText: {}, FpsCounter: {TargetText: ., " + fields + "}}");
        counter = First<FpsCounter>();
        label = First<LegacyText>();
    }
    void RunAt(float rate, int frames = 1) {
        // A frame lasts the inverse of the rate, so the rate must not be 0; a zero frame time is
        // passed to RunFrame directly.
        for (int frame = 0; frame < frames; ++frame) world->RunFrame(1 / rate);
    }

    Ref<FpsCounter> counter;
    Ref<LegacyText> label;
};

TEST_F(FpsReadout, TheColourFollowsEveryFrameAndTheTextEveryThird) {
    Load("GroupSampling: false, Smoothed: false");
    // The text is written on the first and the fourth frame, with the fraction cut off, so 75.5
    // reads 75 and 30.5 reads 30. Colours change at once: 59.9 is already below Good and 29.9
    // below Okay, though the text still shows 75.
    const std::tuple<float, std::string, Color> frames[] = {
        {75.5f, "75", counter->Good}, {59.9f, "75", counter->Okay}, {29.9f, "75", counter->Bad},
        {30.5f, "30", counter->Okay}, {60.5f, "30", counter->Good},
    };
    for (const auto& [rate, text, color] : frames) {
        RunAt(rate);
        EXPECT_EQ(label->text, text) << rate;
        EXPECT_EQ(label->color, color) << rate;
    }
}

TEST_F(FpsReadout, TheRingFillsUpAndFractionsAreWrittenInTheCulture) {
    ports.device->culture = "it_IT";
    Load("SampleSize: 4, ForceIntResult: false");
    RunAt(59.876f, 2);
    // Two of the four slots are filled and the empty ones count as 0, so the average is half the
    // real rate.
    EXPECT_NEAR(counter->Framerate(), 59.876f / 2, 0.01f);
    RunAt(59.876f, 9);
    // Cut to two decimals, not rounded, as 59.876 would otherwise read 59,88.
    EXPECT_EQ(label->text, "59,87");

    counter->GroupSampling = false;
    // Puts SampleSize back to 20 but leaves the target text and the sampling choice as they are.
    counter->OnReset();
    EXPECT_EQ(counter->SampleSize, 20);
    EXPECT_TRUE(counter->TargetText && !counter->GroupSampling);
}

TEST_F(FpsReadout, TheSystemClockGivesTheFramesOfTheLastWholeSecond) {
    ports.clock->skipped = std::chrono::hours(1);
    Load("GroupSampling: false, UseSystemTick: true");
    // Sixteen frames of 1/16 second, a length floats hold exactly, fill one second. The count is
    // published only when a frame of the next second arrives, so the rate is still 0 here and 16
    // after one more frame.
    RunAt(16, 16);
    EXPECT_EQ(counter->Framerate(), 0);
    RunAt(16);
    EXPECT_EQ(counter->Framerate(), 16);
}

TEST_F(FpsReadout, WhatGivesNoRateIsSkippedWithOneError) {
    Load("SampleSize: -3");
    Step(5);
    // Five frames with the bad setting log it once, not once per frame.
    EXPECT_EQ(log.Count("SampleSize"), 1);
    EXPECT_TRUE(log.TakeError("SampleSize must be at least 1"));

    Load("GroupSampling: false, Smoothed: false");
    RunAt(40.5f);
    world->RunFrame(0);
    EXPECT_TRUE(log.TakeError("a frame time of 0"));
    // A frame without duration has no rate, so the earlier 40.5, cut to 40, is kept.
    EXPECT_EQ(counter->Framerate(), 40);

    LoadYaml("- {name: Fps, FpsCounter: {}}");
    Step();
    // Without a target text the counter switches itself off.
    EXPECT_FALSE(First<FpsCounter>()->IsEnabled());
}

using SmallBehaviours = WorldTest;

TEST_F(SmallBehaviours, EveryChangeOfAnInputSaysEmptyOrFilled) {
    LoadYaml("- {name: Name, TextInput: {}, InputEmptyFilledEvents: {}}");
    std::string heard;
    auto& events = Get<Orvik::Textual::InputEmptyFilledEvents>("Name");
    events.onFilled.AddListener(this, [&] { heard += 'F'; });
    events.onEmpty.AddListener(this, [&] { heard += 'E'; });
    for (const char* text : {"a", "ab", ""}) Get<TextInput>("Name").SetText(text);
    // Going from "a" to "ab" reports filled again, so the event marks each change and not just the
    // step from empty to filled.
    EXPECT_EQ(heard, "FFE");
}

TEST_F(SmallBehaviours, TheVersionIsShownAndLoggedOnlyIfWanted) {
    LoadYaml(
        "[{name: Loud, LegacyText: {}, VersionText: {}}, {name: Quiet, LegacyText: {}, VersionText: {log: false}}]");
    EXPECT_EQ(Get<LegacyText>("Quiet").text, "v 1.2.3");
    // One line for two objects shows that Quiet writes the version into its text without logging
    // it.
    EXPECT_EQ(log.Count("Application.version: 1.2.3"), 1);
}

TEST_F(SmallBehaviours, TheSwitchesActWhenTheirObjectIsCreated) {
    LoadYaml(R"(
- {name: Note, tag: EditorOnly, DestroyEditorOnly: {}}
- {name: Untagged, DestroyEditorOnly: {}}
- {name: Later, DisableOnAwake: {}}
- {name: Costly, Image: {}, DisableBehavioursOnMobile: {targets: [".:Image", ~]}}
)");
    Step();
    // Without the tag the object is kept and an error names it; with the tag Note is destroyed.
    EXPECT_TRUE(log.TakeError("You have a DestroyEditorOnly component on Untagged that is not tagged EditorOnly"));
    EXPECT_FALSE(SceneObject::Find("Note"));
    EXPECT_TRUE(SceneObject::Find("Untagged"));
    // The empty entry in the target list does not keep the image from being disabled.
    EXPECT_FALSE(Get<Image>("Costly").IsEnabled());
    EXPECT_FALSE(Object("Later").IsActiveSelf());
    // The switch acts once, at creation, so a later activation lasts.
    Object("Later").SetActive(true);
    EXPECT_TRUE(Object("Later").IsActiveSelf());
}

TEST_F(SmallBehaviours, AScriptableEventIsSharedByItsName) {
    using Orvik::ScriptableMagic::ScriptableEvent;
    AddFile(ScriptableEvent::Files.PathOf("Bell"), "{}");
    int rung = 0;
    // Both loads must give the same object: the listener is added through one and the event raised
    // through the other.
    Assets().Load<ScriptableEvent>("Bell")->onRaise.AddListener(this, [&] { ++rung; });
    Assets().Load<ScriptableEvent>("Bell")->onRaise.Raise();
    EXPECT_EQ(rung, 1);
}

TEST_F(SmallBehaviours, APositionOnACanvasIsCarriedToTheNextScene) {
    AddFile(Orvik::Scenes::SceneCanvasPositionData::Files.PathOf("Spot"), "{}");
    const auto restore = [&] {
        LoadYaml(R"(
- name: Canvas
  Canvas: {worldSpace: true}
  RectTransform: {position: [500, 0], scale: 3}
  children:
    - {name: Coin, RectTransform: {}, SceneCanvasPositionTransfer: {data: Spot, set: false, onPositionLoad: [{call: .SetActive, with: false}]}}
)");
        Step();
        // The load event hides Coin, so this confirms that a position was really applied.
        EXPECT_FALSE(Object("Coin").IsActiveSelf());
        return Get<Transform>("Coin").Position();
    };
    LoadYaml(
        R"(- {name: Canvas, Canvas: {}, children: [{name: Panel, RectTransform: {position: [10, 0], scale: 2}, children: [
        {name: Coin, RectTransform: {position: [5, 20]}, Canvas: {}, SceneCanvasPositionTransfer: {data: Spot}}]}]})");
    Step();
    // The offset is stored relative to the outermost canvas, not Coin's own: 10 + 2 * 5 = 20 and 2
    // * 20 = 40. The new canvas scales it by 3 from 500, giving 560 and 120.
    EXPECT_THAT(restore(), IsNear(Vec3(560, 120, 0)));

    LoadYaml("- {name: Loose, SceneCanvasPositionTransfer: {data: Spot}}");
    Step();
    // Loose stands under no canvas, and after it the stored offset is zero, so Coin lands on the
    // canvas's own position instead of reusing the earlier one.
    EXPECT_THAT(restore(), IsNear(Vec3(500, 0, 0)));
}

TEST_F(SmallBehaviours, APinchIsReportedWhileExactlyTwoFingersTouch) {
    using Orvik::Gestures::PinchGestureDetector;
    LoadYaml("- {name: Pinch, PinchGestureDetector: {}}");
    Step();
    EXPECT_EQ(log.Count("touch supported: False"), 1);
    auto& detector = Get<PinchGestureDetector>("Pinch");
    EXPECT_FALSE(detector.IsEnabled());

    ports.device->supportsTouch = true;
    // The detector disabled itself for want of touch support, so the support has to be set before
    // it is enabled again.
    detector.SetEnabled(true);
    TouchDown(1, {100, 100});
    Step();
    std::vector<float> deltas;
    detector.onPinching.AddListener(
        this, [&](const Ref<PinchGestureDetector>& source) { deltas.push_back(source->PinchingDelta()); });
    TouchDown(2, {400, 100});
    Step();
    TouchMove(1, {105, 100});
    TouchMove(2, {385, 100});
    Step(2);
    TouchMove(2, {415, 100});
    Step();
    TouchDown(3, {0, 0});
    Step();
    // The delta is the former distance minus the new one, positive when the fingers close. The
    // distances 300, 280, 280 and 310 give 0, 20, 0 and -30. The third finger ends the pinch, so
    // that frame reports nothing and the delta returns to 0.
    EXPECT_THAT(deltas, ElementsAre(0, 20, 0, -30));
    EXPECT_EQ(detector.PinchingDelta(), 0);
}

TEST_F(SmallBehaviours, ParticlesEndOnceEachTimeTheLastOfAllSystemsHasDied) {
    LoadYaml(R"(
- name: Sparks
  ParticleSystem: {playOnEnable: false, duration: 0.5, lifetime: 0.5, rate: 60}
  ParticleSystemEvents: {}
  children:
    - {name: Smoke, ParticleSystem: {playOnEnable: false, duration: 0, rate: 0, burst: 3, lifetime: 2}}
)");
    int ends = 0;
    First<Orvik::Particles::ParticleSystemEvents>()->onEnd.AddListener(this, [&] { ++ends; });
    // Nothing has played yet, so this second must pass without an end; the first check in the loop
    // would notice one.
    Wait(1);
    // The last spark is born at 0.5 seconds and dies by 1, while the smoke lasts 2. Each is
    // checked shortly before its end, then a second later for exactly one report, and the count is
    // reset for the next system.
    for (const auto& [system, seconds] : {std::pair("Sparks", 1.f), std::pair("Smoke", 2.f)}) {
        Get<ParticleSystem>(system).Play();
        Wait(seconds - 0.1f);
        EXPECT_EQ(ends, 0) << system;
        Wait(1);
        EXPECT_EQ(std::exchange(ends, 0), 1) << system;
    }
}

TEST_F(SmallBehaviours, AColorChangerTakesAnIndexAColourOrAText) {
    // Indices start at 0, so 1 is blue, while 2 and -1 lie outside the list and leave the image
    // white, as does unreadable text. A colour of three parts gets full alpha. The hex text is
    // quoted because YAML would take a bare # for a comment.
    const std::pair<std::string, Color> cases[] = {
        {"1", {0, 0, 1, 1}},
        {"2", White},
        {"-1", White},
        {"[[1, 1, 0]]", {1, 1, 0, 1}},
        {"\"#FF000080\"", {1, 0, 0, 128 / 255.f}},
        {"nonsense", White},
    };
    for (const auto& [argument, color] : cases) {
        LoadYaml(R"(- {name: A, Image: {}, TextInput: {}, ColorChanger: {target: ., colors: [red, blue]},
                       InputEmptyFilledEvents: {onFilled: [{call: .Change, with: )" +
                 argument + "}]}}");
        // Filling the input raises onFilled, which calls Change with the argument under test.
        Get<TextInput>("A").SetText("go");
        EXPECT_EQ(Get<Image>("A").color, color) << argument;
    }
    LoadYaml("- {name: A, Image: {}, TextInput: {onValueChanged: [.Change]}, ColorChanger: {target: .}}");
    // Here the input passes its own text to Change, so the colour comes from what was typed and no
    // colour list is needed.
    Get<TextInput>("A").SetText("#000");
    EXPECT_EQ(Get<Image>("A").color, Black);
}

}  // namespace
