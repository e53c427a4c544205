/*
 * Plays the dialogue and tutorial overlays as a reader would, by tapping, and checks text,
 * pictures, sounds, timing and closing. The fixture loads Application and two opener components; a
 * test sets rows or settings, opens an overlay by id, then waits and taps its way through. Rows
 * live in the localization managers under keys made of an id and a number counted from 1, which
 * ties texts, portraits and pages together. The last fixture reruns the numbered dialogues and
 * tutorials per language and font to check that the text fits.
 */
#include "Engine/Rendering/Sprite.h"
#include "Engine/Settings/Settings.h"
#include "Engine/Text/Font.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Label.h"
#include "Engine/Ui/UiQueries.h"
#include "Orvik/Localization/DialogueManager.h"
#include "Orvik/Localization/TutorialManager.h"
#include "Scripts/Dialogue/CharacterFloater.h"
#include "Scripts/Dialogue/DialogueObjController.h"
#include "Scripts/Dialogue/DialogueSceneOpener.h"
#include "Scripts/Dialogue/DialogueTextsController.h"
#include "Scripts/Overlay/NumberedRows.h"
#include "Scripts/Tutorial/TutorialObjController.h"
#include "Scripts/Tutorial/TutorialSceneOpener.h"
#include "Scripts/Tutorial/TutorialTextsController.h"
#include "Scripts/Utils/Accessibility/BigFontCanvasController.h"
#include "Scripts/Utils/CustomTweens/Animations/UIFade.h"
#include "Support/Gestures.h"
#include "Support/WorldTest.h"

using namespace Engine;
using Orvik::Localization::DialogueManager;
using Orvik::Localization::TutorialManager;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Opens overlays and times their steps. Its helpers find the overlay's components by type, so they
// rely on the scene having finished loading.
class OverlayTest : public WorldTest {
public:
    static constexpr Vec2 Anywhere{540, 300};

    // One dialogue row. The defaults let a test name just the character when the words and the
    // mood don't matter.
    struct Line {
        std::string character;
        std::string text = "Words.";
        std::string emotion = "calma";
    };

    OverlayTest() { Begin(); }

    // Kept apart from the constructor because OverlayFitTest has to build the same scene again
    // after its restart.
    void Begin() {
        Scenes().LoadKept("Application");
        LoadYaml("- {name: Openers, DialogueSceneOpener: {}, TutorialSceneOpener: {}}");
    }

    // Both managers are fetched from the current world on each call, so no reference is held
    // across a restart.
    static DialogueManager& Dialogues() { return World::Current().Container().Get<DialogueManager>(); }
    static TutorialManager& Tutorials() { return World::Current().Container().Get<TutorialManager>(); }

    // Returns once the first row is shown.
    void OpenDialogue(const std::string& id) {
        First<DialogueSceneOpener>()->dialogueId = id;
        First<DialogueSceneOpener>()->Open();
        // The controller exists only once the overlay scene has loaded, so the steps must come
        // before the listener is added.
        Step(2);
        First<DialogueObjController>()->onEndDialgueCallback.AddListener(this, [this] { ++ends; });
    }

    void OpenDialogue(const std::vector<Line>& lines) {
        // Writes the lines as talk_1, talk_2 and so on. The name goes into both languages, the
        // emotion only into the Italian table and the words only into the English one.
        for (int number = 1; const Line& line : lines) {
            const std::string key = NumberedRows::Key("talk", number++);
            Dialogues().Set(key, {{"character_it", line.character}, {"character_en", line.character}}, false);
            Dialogues().Set(key, {{"emotion_it", line.emotion}, {"text_en", line.text}}, false);
        }
        OpenDialogue(std::string("talk"));
    }

    void OpenTutorial(const std::string& id) {
        First<TutorialSceneOpener>()->tutorialId = id;
        First<TutorialSceneOpener>()->LoadScene();
        Step(2);
        First<TutorialObjController>()->onEndTutorialCallback.AddListener(this, [this] { ++ends; });
    }

    // The seconds from the tap to its step.
    float TapAndAwaitStep(Vec2 point = Anywhere) {
        // The handle is taken before the tap because the last step destroys the overlay. It then
        // tests false, which ends the wait just as a finished animation does.
        const auto sequencer = First<OverlaySequencer>();
        TapAt(point);
        const double start = Time::Now();
        EXPECT_TRUE(WaitUntil([&] { return !sequencer || !sequencer->isAnimating; }));
        return static_cast<float>(Time::Now() - start);
    }

    // Time moves in whole frames, so a measured step may differ from its nominal length by up to
    // two and a half of them.
    static auto Lasts(float seconds) { return testing::FloatNear(seconds, 2.5f * FrameSeconds); }
    static bool IsOpen() { return Scenes().Find("Dialogue") || Scenes().Find("Tutorial"); }
    static const std::string& Text(std::string_view path) { return Get<MeshText>(path).text; }
    static std::string Picture(std::string_view path) { return Get<Image>(path).sprite->Name(); }

    // Counts the end callbacks of both kinds of overlay. Skipping does not raise it.
    int ends = 0;
};

TEST_F(OverlayTest, AnOpenerSavesWhatItShowsAndKeepsTheChapter) {
    OpenDialogue(std::string("dialogue2"));
    OpenTutorial("tutorial3");
    EXPECT_EQ(ports.settingsFile->Saved("DialogueToShow"), "dialogue2");
    EXPECT_EQ(ports.settingsFile->Saved("dialogue2"), "seen");
    EXPECT_EQ(ports.settingsFile->Saved("TutorialToShow"), "tutorial3");
    EXPECT_EQ(ports.settingsFile->Saved("tutorial3"), "seen");
    // The tutorial opens while the dialogue is still there. Three loaded scenes mean that both
    // overlays were added beside the existing one instead of replacing it.
    EXPECT_EQ(Scenes().Loaded().size(), 3);
}

TEST_F(OverlayTest, AChangeOfSideIsAnExitAndAChangeOfSpeakerAnEntrance) {
    // What one line must do: enters means its box plays the entrance, leaves means the step after
    // it includes an exit, and shown names the one object of the three that is visible.
    struct Case {
        std::string character;
        bool enters;
        bool leaves;
        std::string_view shown;
    };
    // The exit depends on the next line: Lupo to Nonna stays on the right, so only an entrance
    // follows, while Nonna to Red also needs an exit. Letter case does not make a new speaker. The
    // spaced " Red " counts as the same speaker but is shown on the right, which gives an exit
    // without an entrance. Gufo leaves because the dialogue ends.
    const std::vector<Case> cases{
        {"NARRATORE", true, false, "NarratorBox"}, {"narrator", true, true, "NarratorBox"},
        {"Lupo", true, false, "AvatarRight"},      {"lupo", false, false, "AvatarRight"},
        {"Nonna", true, true, "AvatarRight"},      {"Red", true, false, "AvatarLeft"},
        {"red", false, true, "AvatarLeft"},        {" Red ", false, true, "AvatarRight"},
        {"Narrator", true, true, "NarratorBox"},   {"Gufo", true, true, "AvatarRight"},
    };
    std::vector<Line> lines;
    for (const Case& line : cases) lines.push_back({line.character});
    OpenDialogue(lines);
    const auto sequencer = First<DialogueObjController>();
    std::optional<Vec2> boxAtRest;

    for (const Case& line : cases) {
        SCOPED_TRACE(line.character);
        // Long enough for an entrance to finish, so the positions, fades and colours below are
        // read at rest.
        Wait(0.6f);
        EXPECT_EQ(sequencer->playEntranceAnim, line.enters);
        // Taking the sounds also empties the list, so each round sees only what started since the
        // previous one.
        const auto sounds = ports.audio->TakeStarted();
        if (line.enters) {
            // The address identifies the first case, whose entrance is the opening of the whole
            // overlay and has its own sound.
            EXPECT_THAT(sounds, ElementsAre(&line == cases.data() ? "pop_open" : "dialogue_close"));
        } else {
            EXPECT_THAT(sounds, IsEmpty());
        }
        for (const std::string_view name : {"NarratorBox", "AvatarLeft", "AvatarRight"}) {
            EXPECT_EQ(Object(name).IsActiveInScene(), name == line.shown) << name;
        }
        if (line.shown == "NarratorBox") {
            EXPECT_EQ(Get<UIFade>("NarratorBox").GetFadeValue(), 1);
        } else {
            // The first speaker line sets the reference; later ones must settle at the same spot,
            // so slides may not add up to a drift.
            if (!boxAtRest) boxAtRest = CenterOf(Object("SpeakerBox"));
            EXPECT_THAT(CenterOf(Object("SpeakerBox")), IsNear(*boxAtRest, 0.1f));
            EXPECT_EQ(Get<MeshText>("SpeakerBox/Text").color.a, 1);
            EXPECT_NEAR(CenterOf(Object(line.shown)).x, 540, 250);
        }
        // A step takes 0.3 seconds, or 0.7 when the box has to leave first.
        EXPECT_THAT(TapAndAwaitStep(), Lasts(line.leaves ? 0.7f : 0.3f));
    }
    EXPECT_THAT(ports.audio->TakeStarted(), ElementsAre("pop_close"));
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(IsOpen());
}

TEST_F(OverlayTest, WordsComeOneByOneAndANewLineStartsEmpty) {
    // The text is split at single spaces and each piece gets a space after it. The double space
    // therefore yields an empty piece: "a " grows to "a  " and then to "a  b ".
    OpenDialogue({{"Red", "a  b c d e f g h i j k l m n o p"}, {"Red", "One two"}});
    EXPECT_EQ(Text("SpeakerBox/Text"), "a ");
    Wait(0.25f);
    EXPECT_EQ(Text("SpeakerBox/Text"), "a  b ");
    Wait(0.3f);
    TapAndAwaitStep();
    // Any word left over from the first line would show up here, next to the first word of the
    // second.
    EXPECT_EQ(Text("SpeakerBox/Text"), "One ");
    Wait(2);
    EXPECT_EQ(Text("SpeakerBox/Text"), "One two ");
}

TEST_F(OverlayTest, TapsTooEarlyOrDuringAStepChangeNothing) {
    OpenTutorial("tutorial1");
    Wait(0.4f);
    // At 0.4 seconds the overlay does not take taps yet, so the counter must still show page 1 a
    // second later.
    TapAt(Anywhere);
    Wait(1);
    EXPECT_EQ(Text("Counter"), "1/4");
    TapAt(Anywhere);
    // This second tap lands inside the step begun by the first. If it were queued or counted, the
    // counter would reach 3/4.
    TapAt(Anywhere);
    Wait(1);
    EXPECT_EQ(Text("Counter"), "2/4");
}

TEST_F(OverlayTest, ThePortraitFollowsTheItalianTableAndFallsBackOnTheStranger) {
    // Row 4 exists only in English, directly after the three rows written by the next call, so the
    // dialogue runs on into it.
    Dialogues().Set("talk_4", {{"character_en", "Wolf"}, {"text_en", "Only in English."}}, false);
    OpenDialogue({{"???"}, {"Lupo", "Words.", "RABBIA"}, {"Lupo", "Words.", "noia"}});
    // Now the two tables disagree on the name. The nameplate must show the English Wolf while the
    // portrait is still found through the Italian Lupo, with RABBIA lowered to give lupo_rabbia.
    Dialogues().Set("talk_2", "character_en", "Wolf", false);
    Wait(0.6f);
    EXPECT_EQ(Picture("AvatarRight"), "ignoto");
    // An unknown speaker gets the stranger's picture without a log entry. A known speaker with an
    // emotion that has no picture, as in the third line, gets the same picture but is logged once.
    EXPECT_EQ(log.Count("Non trovata"), 0);

    TapAndAwaitStep();
    EXPECT_EQ(Text("Nameplate/Name"), "Wolf");
    EXPECT_EQ(Picture("AvatarRight"), "lupo_rabbia");

    TapAndAwaitStep();
    EXPECT_EQ(Picture("AvatarRight"), "ignoto");
    EXPECT_EQ(log.Count("GetCharacterImage. Non trovata: lupo_noia"), 1);

    TapAndAwaitStep();
    Wait(1);
    EXPECT_TRUE(log.TakeError("\"talk_4\" is missing from the Italian table"));
    EXPECT_EQ(Text("SpeakerBox/Text"), "Only in English. ");
    EXPECT_EQ(Picture("AvatarRight"), "ignoto");
}

TEST_F(OverlayTest, ATutorialTurnsItsPagesOnATapAnywhereAndFadesAfterTheLast) {
    OpenTutorial("tutorial1");
    Wait(0.6f);
    EXPECT_THAT(ports.audio->TakeStarted(), ElementsAre("pop_open"));

    // The corner, the picture and the arrow must all turn the page. The points are computed before
    // the first tap, and page rises from 1 to 4 within the loop.
    for (int page = 1; const Vec2 point : {Vec2(5, 5), CenterOf(Object("Picture")), CenterOf(Object("Arrow"))}) {
        EXPECT_THAT(TapAndAwaitStep(point), Lasts(0.3f));
        const std::string key = NumberedRows::Key("tutorial1", ++page);
        EXPECT_EQ(Text("Counter"), fmt::format("{}/4", page));
        EXPECT_EQ(Text("Box/Title"), Tutorials().GetTutorial(key, "title"));
        EXPECT_EQ(Text("Box/Text"), Tutorials().GetTutorial(key, "text"));
        // The picture bears the same name as the row, for example tutorial1_2 on the second page.
        EXPECT_EQ(Picture("Picture"), key);
        EXPECT_EQ(Get<UIFade>("Box").GetFadeValue(), 1);
        EXPECT_THAT(ports.audio->TakeStarted(), ElementsAre("next_page"));
    }

    TapAt(Anywhere);
    // By 0.7 seconds box and shade have faded out completely; the scene may take until 0.85
    // seconds to close.
    Wait(0.7f);
    EXPECT_EQ(Get<UIFade>("Box").GetFadeValue(), 0);
    EXPECT_EQ(Get<UIFade>("Shade").GetFadeValue(), 0);
    Wait(0.15f);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(ends, 1);
    EXPECT_THAT(ports.audio->TakeStarted(), ElementsAre("pop_close"));
}

TEST_F(OverlayTest, APagesOwnPictureEntryWinsOverItsTutorials) {
    OpenTutorial("tutorial1");
    const auto sprite = [](const std::string& name) { return Assets().Load<Sprite>("ui/" + name); };
    // The lookup tries the page's key before the tutorial's id. Page 2 finds icon_pf, page 3 finds
    // a null entry, which hides the picture and is logged instead of falling back, and page 4 has
    // no entry and uses icon_ps from tutorial1.
    First<TutorialTextsController>()->tutorialImages = {
        {"tutorial1", sprite("icon_ps")}, {"tutorial1_2", sprite("icon_pf")}, {"tutorial1_3", nullptr}};
    Wait(0.6f);

    TapAndAwaitStep();
    EXPECT_EQ(Picture("Picture"), "icon_pf");
    TapAndAwaitStep();
    EXPECT_FALSE(Object("Picture").IsActiveSelf());
    EXPECT_EQ(log.Count("immagine non trovata"), 1);
    TapAndAwaitStep();
    // Page 3 switched the object off, so a page with a picture has to switch it on again.
    EXPECT_TRUE(Object("Picture").IsActiveSelf());
    EXPECT_EQ(Picture("Picture"), "icon_ps");
}

TEST_F(OverlayTest, AnIdWithoutRowsEndsAtTheFirstTap) {
    OpenTutorial("nothing");
    Wait(0.6f);
    // A missing row shows its own key as text, and with no rows to count the counter stays blank.
    // In a dialogue the missing row also logs an error.
    EXPECT_EQ(Text("Box/Text"), "nothing_1");
    EXPECT_EQ(Text("Counter"), "");
    EXPECT_THAT(TapAndAwaitStep(), Lasts(0.3f));
    EXPECT_FALSE(IsOpen());

    OpenDialogue(std::string("nothing"));
    EXPECT_TRUE(log.TakeError("nothing_1"));
    Wait(0.6f);
    TapAndAwaitStep();
    EXPECT_FALSE(IsOpen());
}

TEST_F(OverlayTest, SkippingClosesAtOnceAndInSilenceEvenDuringTheLastStep) {
    for (const bool isDialogue : {true, false}) {
        isDialogue ? OpenDialogue({Line{"Red"}}) : OpenTutorial("tutorial3");
        Wait(0.6f);
        // This tap starts the closing step, and the skip follows before it can finish. The wait
        // afterwards would reveal a late closing sound.
        TapAt(Anywhere);
        Tap(Object("SkipButton"));
        EXPECT_FALSE(IsOpen());
        Wait(1);
        EXPECT_THAT(ports.audio->TakeStarted(), ElementsAre("pop_open"));
    }
    // Skipping cancels the step already under way, so its end callback must not arrive either.
    EXPECT_EQ(ends, 0);
}

TEST_F(OverlayTest, EachBoxEnlargesAndSpeaksItsOwnTextWithoutAdvancing) {
    Settings().SetInt("UseBigFont", 1);
    Settings().SetInt("UseTextToSpeech", 1);
    Tutorials().Set("page_1", {{"title_en", "Heading"}, {"text_en", "Explained"}}, false);
    // Works through both aids of one box and then taps on to the next line. A failed ASSERT leaves
    // only this lambda; the test itself goes on.
    const auto useAids = [this](const std::string& box, const std::string& title, const std::string& text) {
        Wait(0.6f);
        Tap(Object(box + "/Aids/ReadAloud"));
        ASSERT_FALSE(ports.http->requested.empty());
        EXPECT_THAT(ports.http->requested.back(), testing::HasSubstr("q=" + text));

        Tap(Object(box + "/Aids/BigFont"));
        const auto reader = First<BigFontCanvasController>();
        ASSERT_TRUE(reader);
        EXPECT_EQ(reader->titleObj->Get<LegacyText>()->text, title);
        EXPECT_THAT(reader->bodyObj->Get<LegacyText>()->text, testing::StartsWith(text));
        // Presses on the aid buttons must not also count as taps on the overlay, or a step would
        // be running now.
        EXPECT_FALSE(First<OverlaySequencer>()->isAnimating);
        // The big-font reader has to be gone before the tap, which is meant for the overlay
        // beneath it.
        reader->OnCloseButtonClick();
        Step();
        TapAndAwaitStep();
    };

    OpenDialogue({{"Narrator", "Told"}, {"Red", "Said"}});
    useAids("NarratorBox", "Narrator", "Told");
    useAids("SpeakerBox", "Red", "Said");
    OpenTutorial("page");
    useAids("Box", "Heading", "Explained");
}

TEST_F(OverlayTest, AnAidPressedWhileTheWordsAreStillComingGetsTheWholeLine) {
    Settings().SetInt("UseBigFont", 1);
    Settings().SetInt("UseTextToSpeech", 1);
    const std::string line = "a b c d e f g h i j k l m n o p q r s t u v w x y z";
    OpenDialogue({{"Narrator", line}, {"Red", line}});
    Wait(0.6f);
    Tap(Object("NarratorBox/Aids/ReadAloud"));
    // At 0.6 seconds the words are still appearing, yet the request must hold the line to its end:
    // the last two letters, then the & that closes the parameter.
    EXPECT_THAT(ports.http->requested, ElementsAre(testing::HasSubstr("y%20z&")));
    Wait(0.6f);
    // Words that appear one by one leave a trailing space, so an exact match shows that the whole
    // line was set at once and that no later word was added to it.
    EXPECT_EQ(First<DialogueTextsController>()->narratorTxt->text, line);

    TapAndAwaitStep();
    Wait(0.6f);
    Tap(Object("SpeakerBox/Aids/BigFont"));
    EXPECT_THAT(First<BigFontCanvasController>()->bodyObj->Get<LegacyText>()->text, testing::StartsWith(line));
}

TEST_F(OverlayTest, TheArrowJumpsAndComesHomeWhenHidden) {
    OpenTutorial("tutorial1");
    const Transform& arrow = Object("Arrow").GetTransform();
    // Reads the arrow near the top of a jump, about 10 units up. Hiding its parent at that moment
    // must put it back at zero, not freeze it in mid-air.
    Wait(2.32f + 0.15f);
    EXPECT_NEAR(arrow.LocalPosition().y, 10, 0.5f);
    Object("TutorialNode").SetActive(false);
    Wait(0.1f);
    EXPECT_THAT(arrow.LocalPosition(), IsNear(Vec3(0)));
}

TEST_F(OverlayTest, AFloaterDipsAndOneWithoutADurationStaysStill) {
    // From y 100 with a delta of -20, Bobbing is at 80, 100 and 80 at half-second intervals. The 7
    // on the x axis has no effect. Still has no duration and must not move at all.
    LoadYaml(R"(
- {name: Bobbing, RectTransform: {position: [5, 100]}, CharacterFloater: {duration: 0.3, delta: [7, -20]}}
- {name: Still, RectTransform: {position: [5, 100]}, CharacterFloater: {delta: [0, 20]}})");
    Get<CharacterFloater>("Bobbing").Animate();
    Get<CharacterFloater>("Still").Animate();
    for (const float y : {80.f, 100.f, 80.f}) {
        Wait(0.5f);
        EXPECT_THAT(Object("Bobbing").GetTransform().LocalPosition(), IsNear(Vec3(5, y, 0), 0.1f));
    }
    EXPECT_THAT(Object("Still").GetTransform().LocalPosition(), IsNear(Vec3(5, 100, 0)));
}

TEST(NumberedRowsTest, AKeySplitsAtItsLastUnderscore) {
    // Text after the last underscore that is not a number counts as 0, as in a_x. An underscore at
    // the very start does not split the id, so _3 keeps its full name but still yields 3.
    const std::vector<std::tuple<std::string, std::string, int>> cases{
        {"a_b_12", "a_b", 12}, {"plain", "plain", 0}, {"_3", "_3", 3}, {"a_", "a", 0}, {"a_x", "a", 0}, {"", "", 0}};
    for (const auto& [key, id, number] : cases) {
        EXPECT_EQ(NumberedRows::IdOf(key), id);
        EXPECT_EQ(NumberedRows::NumberOf(key), number) << key;
    }
}

// The language, and whether the dyslexia-friendly font is on.
class OverlayFitTest : public OverlayTest, public testing::WithParamInterface<std::tuple<std::string, bool>> {
public:
    // The base constructor has already built a scene by now. The settings are written first and
    // the world is then restarted, so language and font are in place from the start of the new
    // one.
    OverlayFitTest() {
        Settings().SetString("Lang", std::get<0>(GetParam()));
        Settings().SetInt("UseDyslexicFont", IsDyslexic());
        Restart();
        Begin();
    }

    static bool IsDyslexic() { return std::get<1>(GetParam()); }

    // Long frames, since there is a whole book to get through.
    void ReadToTheEnd() {
        // Each round lets the current page or line come to rest, checks the labels on screen and
        // taps once. The round that finds the overlay closed ends the wait.
        WaitUntil(Patience, "the end of the book", [this] {
            if (!IsOpen()) return true;
            for (int frame = 0; frame < 40; ++frame) world->RunFrame(World::MaxFrameSeconds);
            for (const auto& label : Ui::VisibleLabels()) {
                SCOPED_TRACE(label->text);
                EXPECT_FALSE(label->IsClipped());
                EXPECT_GE(label->ShownFontSize(), 40);
                EXPECT_EQ(label->font->Name().starts_with("OpenDyslexic"), IsDyslexic());
                // A text that comes word by word would be seen to shrink.
                if (label->text.ends_with(' ')) {
                    EXPECT_EQ(label->ShownFontSize(), label->fontSize);
                }
            }
            TapAndAwaitStep();
            return false;
        });
    }
};

TEST_P(OverlayFitTest, EveryLineAndPageFitsAndHasItsPicture) {
    // Counting stops at the first number without rows, so ids must run on from 1 without a gap for
    // later ones to be read.
    for (int number = 1; NumberedRows::Count(Dialogues(), fmt::format("dialogue{}", number)) > 0; ++number) {
        OpenDialogue(fmt::format("dialogue{}", number));
        ReadToTheEnd();
    }
    // Proves that at least one dialogue was read to its end, and resets the count so that the
    // check after the tutorials stands on its own.
    EXPECT_GT(std::exchange(ends, 0), 0);
    for (int number = 1; NumberedRows::Count(Tutorials(), fmt::format("tutorial{}", number)) > 0; ++number) {
        OpenTutorial(fmt::format("tutorial{}", number));
        ReadToTheEnd();
    }
    EXPECT_GT(ends, 0);
    EXPECT_EQ(log.Count("Non trovata") + log.Count("immagine non trovata"), 0);
}

// Two languages times two fonts give four full readings.
INSTANTIATE_TEST_SUITE_P(Readers, OverlayFitTest, testing::Combine(testing::Values("it", "en"), testing::Bool()));

TEST_F(OverlayTest, AScriptCanOpenATutorialAndChangeThePictureOfItsBox) {
    First<TutorialSceneOpener>()->tutorialId = "tutorial1";
    First<TutorialSceneOpener>()->Open();
    Step(2);
    const auto sequencer = First<TutorialObjController>();
    const auto picture = First<TutorialTextsController>()->tutorialImage->sprite;
    // With no picture loaded, the final comparison could hold between two null sprites and prove
    // nothing.
    ASSERT_TRUE(picture);
    sequencer->SetTutorialImage(picture);
    EXPECT_EQ(sequencer->tutorialBox->GetInChildren<Image>()->sprite, picture);
}

}  // namespace
