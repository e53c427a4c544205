/*
 * Plays the card popup, its fights and the heads-up display through taps and simulated time, then
 * checks what came of it: the actions reported, the points, the saved outcomes and the log. A test
 * deals cards with StartWith or StartBoard, opens one with OpenCard, TapCard or Confirm, and lets
 * fades run with Wait, Step or Settle. Tests that deal with StartBoard and read `actions` call
 * RecordActions first. Points set through the display must be in place before the main button is
 * pressed, because the press settles the fight.
 */
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Settings/Settings.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/Image.h"
#include "Scripts/UICard/UICardManager.h"
#include "Scripts/UICard/UICardStatsController.h"
#include "Scripts/UICard/UIOutcomeGraphicController.h"
#include "Scripts/UIManager/UIBarController.h"
#include "Scripts/UIManager/UIChapterIndicator.h"
#include "Scripts/Utils/Accessibility/BigFontCanvasController.h"
#include "Scripts/Utils/CustomTweens/Animations/UIFade.h"
#include "Support/PanelTest.h"

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;
using Awaiting = RunManager::Awaiting;

namespace {

class CardPopupTest : public PanelTest {
public:
    // Looked up anew on each call, so a test that restarts in a loop does not hold on to the popup
    // of an earlier round.
    static UICardManager& Popup() { return *Interface().cardUI; }

    // The Boar, whose approaches have no effect on the board.
    void StartWithEnemy(const std::string& strength, const std::string& reward = "3") {
        // Both texts are changed before the board starts, so the card never shows its usual ones.
        // They are strings because some tests pass words where a number belongs.
        SetCardText("card14", "strenght", strength);
        SetCardText("card14", "reward", reward);
        StartWith("card14");
    }
};

using ConfrontationTest = CardPopupTest;
using HudTest = PanelTest;

TEST_F(CardPopupTest, EachKindEndsOnceWithItsOwnActionWhateverIsPressedDuringTheFade) {
    const struct {
        const char* card;
        const char* label;
        const char* action;
    } cases[]{{"card17", "Take", "KeyCollected"},
              {"card15", "Take", "ItemCollected"},
              {"card10", "Continue", "EventSeen"},
              {"card39", "Open", "DoorSeen"},
              {"card11", "Open", "ExitClicked"}};
    for (const auto& [card, label, action] : cases) {
        SCOPED_TRACE(card);
        Restart();
        StartWith(card);
        OpenCard(Ahead);
        // The picture ignores taps in its first second. Waiting it out makes the later tap on the
        // picture a real attempt to close, not one that would have been ignored anyway.
        Wait(1);
        EXPECT_TRUE(Shows(label));
        EXPECT_FALSE(IsActive(Interface().btnPause));

        // The first tap starts the fade-out. The second tap, the close button and the picture all
        // fall inside that fade and must add nothing.
        Tap(Interface().mainButton);
        Tap(Interface().mainButton);
        Tap(Interface().CloseBtn);
        Tap(*Popup().cardObj);
        // The action is reported when the fade has ended, not at the press, so the list is still
        // empty here.
        EXPECT_THAT(actions, IsEmpty());
        Wait(1);
        EXPECT_THAT(actions, ElementsAre(action));
        EXPECT_FALSE(Interface().IsUIActive());
        EXPECT_TRUE(IsActive(Interface().btnPause));
        EXPECT_EQ(Interface().mainButtonID, "default");
        EXPECT_THAT(Interface().mainButton->GetTransform().LocalScale(), IsNear(Vec3(1)));
    }
    // The log and the sound counts run on through the restarts, so these are sums over the five
    // cases: one key was taken, and two cards, card39 and card11, opened a door.
    EXPECT_EQ(log.Count("set to obtained"), 1);
    EXPECT_EQ(TimesPlayed("door_open"), 2);
}

TEST_F(CardPopupTest, ClosingDuringTheFadeInOnlyEverGetsFainterAndTakesNothing) {
    StartWith("card17");
    TapCard(Ahead);
    // Short enough to leave the popup partly faded in, so the close has to take over from a fade
    // that is still running.
    Wait(0.2f);
    Tap(Interface().CloseBtn);
    Tap(Interface().mainButton);
    const auto group = Popup().Object().Get<CanvasGroup>();
    // `before` is read again after each step, so each alpha is compared with the one a step
    // earlier. A fade-in still running beside the fade-out would push the value up and stop the
    // test. The loop ends when the close is reported.
    for (float before = group->alpha; actions.empty(); before = group->alpha) {
        Step();
        ASSERT_LE(group->alpha, before);
    }
    // Gives a late KeyCollected from the main button time to arrive before the list is checked.
    Wait(1);
    EXPECT_THAT(actions, ElementsAre("CloseButtonClicked"));
    EXPECT_FALSE(Board().HasObtainedKey("card17"));
    EXPECT_TRUE(Loop().TakesTaps());
}

TEST_F(CardPopupTest, ALockSaysWhatItWantsAndOpensOnlyWithItsKey) {
    StartBoard({{Left, "card12"}, {Right, "card25"}, {Ahead, "card17"}});
    RecordActions();
    for (const Cell lock : {Left, Right}) {
        // Confirm also presses the main button, which must do nothing while the key has not been
        // found.
        Confirm(lock);
        Wait(1);
        EXPECT_TRUE(Shows("Locked: find the key"));
        EXPECT_EQ(Interface().mainButtonTxt->text, "");
        EXPECT_FLOAT_EQ(Interface().mainButtonImage1->color.a, 0.3f);
        Tap(Interface().CloseBtn);
        Settle();
    }
    // Taking the key turns the same press on card12 from a refusal into an exit.
    Play(Ahead);
    Confirm(Left);
    Wait(1);
    // Two closes from the locked visits, then the key, then the exit. Had a press on a locked card
    // counted, an ExitClicked would stand among the first entries.
    EXPECT_THAT(actions, ElementsAre("CloseButtonClicked", "CloseButtonClicked", "KeyCollected", "ExitClicked"));
}

TEST_F(CardPopupTest, ThePictureClosesThePopupOnlyAfterItsFirstSecond) {
    StartWith("card10");
    OpenCard(Ahead);
    // Comes right after opening, within the first second, so it must be ignored. The same tap a
    // second later closes the popup.
    Tap(*Popup().cardObj);
    Wait(1);
    EXPECT_THAT(actions, IsEmpty());
    Tap(*Popup().cardObj);
    Wait(1);
    EXPECT_THAT(actions, ElementsAre("CloseButtonClicked"));
}

// The key's popup is closed at once, and the event's opens before the key's first second is up.
TEST_F(CardPopupTest, APopupOpenedRightAfterAnotherKeepsItsPictureShutForItsOwnSecond) {
    StartBoard({{Ahead, "card17"}, {Left, "card10"}});
    RecordActions();
    // Returns the moment at which the popup became active, not that of the tap, since the
    // picture's second is measured from the opening.
    const auto opens = [this](Cell cell) {
        TapCard(cell);
        Require([] { return Popup().Object().IsActiveSelf(); }, "the popup");
        return Time::Now();
    };
    const double keyOpened = opens(Ahead);
    Tap(Interface().CloseBtn);
    Require([] { return Loop().TakesTaps(); }, "the board");
    const double eventOpened = opens(Left);
    // Guards the setup: the test proves something only if the event opens while the key's second
    // is still running.
    ASSERT_LT(eventOpened, keyOpened + 0.9);

    // Lands 1.05 seconds after the key's popup opened. If the event's opened 0.6 seconds after the
    // key's, this tap comes 0.45 seconds into its own second. A timer left over from the key would
    // have freed the picture by now.
    Wait(static_cast<float>(keyOpened + 1.05 - Time::Now()));
    Tap(*Popup().cardObj);
    Wait(1);
    EXPECT_THAT(actions, ElementsAre("CloseButtonClicked"));
    // By now 2.05 seconds have passed since the key opened, hence more than 1.15 since the event
    // did, and the picture must react.
    Tap(*Popup().cardObj);
    Wait(1);
    EXPECT_THAT(actions, ElementsAre("CloseButtonClicked", "CloseButtonClicked"));
}

TEST_F(CardPopupTest, TheBalloonShowsForFourSecondsInEveryTen) {
    StartWith("card10");
    OpenCard(Ahead);
    const std::string balloon = Popup().balloonTxt->text;
    // The waits add up to 3, 4.2, 9.2, 10.2 and 14.2 seconds after the card was opened. The
    // balloon is visible from 0 to 4 and from 10 to 14, so the checks fall on both sides of each
    // change.
    for (const auto& [seconds, shown] :
         {std::pair{3.f, true}, {1.2f, false}, {5.f, false}, {1.f, true}, {4.f, false}}) {
        Wait(seconds);
        EXPECT_EQ(Shows(balloon), shown) << Time::Now();
    }
}

TEST_F(CardPopupTest, OnlyEnemiesHaveLitRowsAndTheFearLessonLightsOne) {
    constexpr Color Dark{0.2f, 0.2f, 0.2f, 1};
    // Ahead and Right are the same enemy. The difference lies in what follows the name: with
    // tutorial6 attached, the fear row alone is lit.
    StartBoard({{Left, "card10"}, {Ahead, "card30#dialogue7#Reveal#tutorial6"}, {Right, "card30"}});
    const auto rowsOf = [&](Cell cell) {
        OpenCard(cell);
        // The colours are copied in the order C, F, T before the popup closes, so fear is the
        // middle one in the expectations below.
        const std::vector colors{Popup().CContainer->Get<Image>()->color, Popup().FContainer->Get<Image>()->color,
                                 Popup().TContainer->Get<Image>()->color};
        EXPECT_EQ(Shows("Strength"), cell != Left);
        Tap(Interface().CloseBtn);
        Settle();
        return colors;
    };
    EXPECT_THAT(rowsOf(Left), ElementsAre(Dark, Dark, Dark));
    EXPECT_THAT(rowsOf(Ahead), ElementsAre(Dark, White, Dark));
    EXPECT_THAT(rowsOf(Right), ElementsAre(White, White, White));
}

// Health and fable both start at 10. Strength 5 with a buff of 1 makes 6, a malus of -3 and health
// 7; the reward "plenty" is no number and adds nothing. Strength 12 gives -9 and leaves 1, and the
// largest int as reward stops at 20 instead of overflowing. An empty reward still ends at 11.
TEST_F(ConfrontationTest, AShortfallCostsHealthAndAWinPaysTheReward) {
    const struct {
        const char* strength;
        int buff;
        const char* reward;
        const char* malus;
        int ps;
        int pf;
        const char* sound;
    } cases[]{{"2", 0, "3", "", 10, 13, "card_win"},
              {"2", 1, "", "", 10, 11, "card_win"},
              {"5", 1, "plenty", "-3", 7, 10, "card_lose"},
              {"12", 0, "2147483647", "-9", 1, 20, "card_lose"}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.reward);
        Restart();
        StartWithEnemy(expected.strength, expected.reward);
        // The second registration must replace the first. If buffs added up, strength 2 would show
        // as 9 or more.
        Interface().RegisterEnemyBuff("card14", 7);
        Interface().RegisterEnemyBuff("card14", expected.buff);
        Hud().SetPS(10);
        Hud().SetPF(10);
        OpenCard(Ahead);
        EXPECT_EQ(Popup().statsController->strenghtValue->text,
                  std::to_string(std::stoi(expected.strength) + expected.buff));
        ChooseApproach('T');
        EXPECT_EQ(Hud().malusTxt->text, expected.malus);
        EXPECT_EQ(Hud().malusBox->IsActiveSelf(), *expected.malus != 0);

        // Drops the sounds of opening and choosing, so the next call returns just what the press
        // started.
        ports.audio->TakeStarted();
        Tap(Interface().mainButton);
        EXPECT_THAT(ports.audio->TakeStarted(), ElementsAre(expected.sound));
        Wait(2.1f);
        // A shortfall that the player survives is reported as BattleWin too; the sound and the
        // malus tell the two apart.
        EXPECT_THAT(actions, ElementsAre("BattleWin"));
        EXPECT_EQ(Hud().GetCurrentPS(), expected.ps);
        EXPECT_EQ(Hud().GetCurrentPF(), expected.pf);
    }
}

TEST_F(ConfrontationTest, TheBoxesPulseInTurnUntilOneIsChosenAndTheLastChoiceCounts) {
    StartWithEnemy("6");
    // The arguments go to T, F and C in that order, so chat has 4 points. Against strength 6 that
    // gives the malus of -2 checked below.
    Hud().UpdateStatsFromUI(1, 2, 4);
    const auto swollen = [] {
        const auto is = [](const Ref<SceneObject>& box) { return box->GetTransform().LocalScale().x > 1; };
        return std::string(is(Hud().deceptionBox) ? "T" : "") + (is(Hud().fearBox) ? "F" : "") +
               (is(Hud().chatBox) ? "C" : "");
    };
    // Confirms without an approach, which starts the pulsing but settles nothing: health is still
    // 20 after the boxes have gone round.
    Confirm(Ahead);
    Wait(0.3f);
    // A box's turn lasts about 1.9 seconds. The fourth check finds T again, so the round starts
    // over after C.
    for (const char* box : {"T", "F", "C", "T"}) {
        EXPECT_EQ(swollen(), box);
        Wait(1.9f);
    }
    EXPECT_EQ(Hud().GetCurrentPS(), 20);

    ChooseApproach('F');
    // Replaces the choice of fear. The malus, the red box, the highlight and the full opacity must
    // all follow chat, and fear must go back to its unchosen look.
    ChooseApproach('C');
    Wait(0.3f);
    EXPECT_EQ(swollen(), "");
    EXPECT_EQ(Hud().malusTxt->text, "-2");
    EXPECT_EQ(Hud().chatContainerImage->color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(Hud().fearContainerImage->color, White);
    EXPECT_TRUE(Popup().outcomeGraphicC->outcomeHighlightImageGO->IsActiveSelf());
    EXPECT_FALSE(Popup().outcomeGraphicF->outcomeHighlightImageGO->IsActiveSelf());
    EXPECT_EQ(Popup().outcomeTxtC->color.a, 1);
    EXPECT_EQ(Popup().outcomeTxtF->color.a, 0.5f);

    Tap(Interface().CloseBtn);
    // The popup is already closing, so neither a new approach nor the main button may still start
    // the fight.
    ChooseApproach('T');
    Tap(Interface().mainButton);
    Settle();
    EXPECT_THAT(actions, ElementsAre("CloseButtonClicked"));
    EXPECT_EQ(Hud().GetCurrentPS(), 20);
    EXPECT_EQ(Hud().chatContainerImage->color, White);
    EXPECT_FALSE(Hud().malusBox->IsActiveSelf());
}

TEST_F(ConfrontationTest, NothingPressedDuringTheDissolveLosesTheOutcomeWhichIsThenRemembered) {
    // The same card lies on two cells, so the outcome learned on the first can be looked up on the
    // second.
    StartBoard({{Ahead, "card13_2"}, {Left, "card13_2"}, {Right, "card15"}});
    RecordActions();
    Confirm(Ahead, 'C');
    Wait(1);
    // Half dissolved after one second, which agrees with the 2.1 seconds that other fights wait
    // for their result.
    EXPECT_NEAR(Popup().dissolveMaterial->GetFloat("_Cutoff"), 0.5f, 0.05f);
    EXPECT_EQ(Popup().cardImage->material, Popup().dissolveMaterial);
    ChooseApproach('F');
    Tap(Interface().mainButton);
    Tap(Interface().CloseBtn);
    Tap(*Popup().cardObj);
    Settle();
    // This card reports the approach along with the win. The C shows that the F tapped during the
    // dissolve did not replace it.
    EXPECT_THAT(actions, ElementsAre("BattleWinC"));
    EXPECT_EQ(Hud().GetCurrentPS(), 19);
    EXPECT_EQ(PawnCell(), Ahead);
    EXPECT_TRUE(Loop().chapterInfo->IsActiveSelf());

    OpenCard(Left);
    // The lookup is called with a space before the letter, whereas the settings key ends in the
    // bare letter.
    EXPECT_TRUE(Shows(Popup().GetCurrentCardOutcomeForValue(" C")));
    EXPECT_EQ(Settings().GetString("card13_2_outcome_C"), Popup().outcomeTxtC->text);
    EXPECT_EQ(Popup().outcomeTxtF->text, "???");
    // The dissolve material is used again for the next card, so its cutoff must be back at 0 or
    // that card would open already eaten away.
    EXPECT_EQ(Popup().dissolveMaterial->GetFloat("_Cutoff"), 0);
    EXPECT_EQ(Popup().cardImage->color.a, 1);
}

TEST_F(ConfrontationTest, ALossKillsOnceAndPaysNothing) {
    StartWithEnemy("6");
    Hud().SetPS(3);
    Hud().SetPF(10);
    Confirm(Ahead, 'F');
    Tap(Interface().mainButton);
    // Checked with no wait after the press: the death is decided at once, and the popup and the
    // pause button go with it.
    EXPECT_TRUE(Interface().IsPlayerDead());
    EXPECT_FALSE(IsActive(Interface().cardUI));
    EXPECT_FALSE(IsActive(Interface().btnPause));
    Wait(2.1f);
    EXPECT_TRUE(Interface().deathPanel->IsActiveSelf());
    EXPECT_EQ(Object("WolfArms").ChildCount(), 1);
    // A death reports no action, so the board does not go on as after a win. Neither the reward
    // nor the outcome is kept, as the checks below show.
    EXPECT_THAT(actions, IsEmpty());
    EXPECT_EQ(Hud().GetCurrentPS(), 0);
    EXPECT_EQ(Hud().GetCurrentPF(), 10);
    EXPECT_FALSE(Settings().Has("card14_outcome_F"));
}

TEST_F(ConfrontationTest, BadContentIsLoggedAndNeverLocksTheFight) {
    for (const auto& [material, warning] : {std::pair{std::shared_ptr<Material>(), "DissolveMaterial non assegnato!"},
                                            {std::make_shared<Material>(), "propriet\uFFFD _Cutoff!"}}) {
        Restart();
        StartWithEnemy("mighty");
        Popup().dissolveMaterial = material;
        Confirm(Ahead, 'C');
        // There is no wait before this check. With nothing to dissolve, the outcome has to follow
        // directly, or the fight would stay locked. The strength "mighty" costs no health.
        EXPECT_THAT(actions, ElementsAre("BattleWin"));
        EXPECT_EQ(Hud().GetCurrentPS(), 20);
        EXPECT_EQ(log.Count(warning), 1);
        // Each call takes one message out of the log. The loop after it removes any repeats, as
        // the bad number may be read more than once.
        EXPECT_TRUE(log.TakeError("not an integer"));
        while (log.TakeError("not an integer")) continue;
    }
}

TEST_F(ConfrontationTest, AnOutcomeIsRememberedOnlyUnderAnApproach) {
    StartWithEnemy("2");
    OpenCard(Ahead);
    // The letters are case-sensitive: a small c is logged and must leave both the settings and the
    // shown text untouched.
    Popup().UpdateOutcome('c');
    EXPECT_EQ(log.Count("Invalid attack type: c"), 1);
    EXPECT_FALSE(Settings().Has("card14_outcome_c"));
    EXPECT_EQ(Popup().outcomeTxtC->text, "???");

    Popup().UpdateOutcome('C');
    EXPECT_TRUE(Settings().Has("card14_outcome_C"));
    EXPECT_EQ(Popup().outcomeTxtC->text, Popup().GetCurrentCardOutcomeForValue(" C"));
}

TEST_F(HudTest, AMoveCostsFableAndThenHealthAndValuesStayInRange) {
    StartBoard({{Ahead, "card7"}, {Left, "card7"}});
    // With one point of fable the first move takes it to 0 and costs no health; the second finds
    // none left and takes health from 5 to 4.
    Hud().SetPF(1);
    Hud().SetPS(5);
    Play(Ahead);
    EXPECT_EQ(Hud().pf->currentValTxt->text, "0/");
    EXPECT_EQ(Hud().GetCurrentPS(), 5);
    Play(Left);
    EXPECT_EQ(Hud().ps->currentValTxt->text + Hud().ps->maxValTxt->text, "4/20");
    // The bar's width is the share that is left: 4 of 20 is 0.2.
    EXPECT_THAT(Hud().ps->barObj->GetTransform().LocalScale(), IsNear(Vec3(0.2f, 1, 1)));

    Hud().SetPS(25);
    Hud().AddPF(-4);
    // The two calls order their arguments differently: this one is T, F, C and the next C, F, T. C
    // goes from 8 to 10 and is held at 9, F stays 3, and T goes from 0 to -1 and is held at 0,
    // hence "930".
    Hud().UpdateStatsFromUI(0, 3, 8);
    Hud().UpdateStats(2, 0, -1);
    EXPECT_EQ(Hud().GetCurrentPS(), 20);
    EXPECT_EQ(Hud().GetCurrentPF(), 0);
    EXPECT_EQ(Hud().cTxt->text + Hud().fTxt->text + Hud().tTxt->text, "930");

    Hud().ps->DecreasePoints(5);
    EXPECT_EQ(Hud().GetCurrentPS(), 19) << "one point, whatever is asked";
    // Fable is 0 at this point, so the move is paid with health.
    Interface().Object().Send("DecreasePointsForMove");
    EXPECT_EQ(Hud().GetCurrentPS(), 18);
}

TEST_F(HudTest, EachKeyOfTheBoardHasASlotThatFillsWhenOneIsFound) {
    StartBoard({{Ahead, "card17"}, {Left, "card18"}});
    // Lists just the active slots, so the expected two names also prove that no slot is shown
    // beyond the number of keys on the board.
    const auto slots = [] {
        Strings shown;
        for (const auto& slot : Hud().keySlots) {
            if (IsActive(slot)) shown.push_back(slot->sprite->Name());
        }
        return shown;
    };
    EXPECT_THAT(slots(), ElementsAre("key_missing", "key_missing"));
    // Left was dealt second, yet the first slot fills: the slots count the keys found and do not
    // stand for particular cards.
    Play(Left);
    Hud().EnableKeySlots(4);
    EXPECT_TRUE(log.TakeError("Invalid index for key slots: 4"));
    EXPECT_THAT(slots(), ElementsAre("key_found", "key_missing"));
}

TEST_F(HudTest, TheChapterShowsItsOwnNameAndGoal) {
    LoadChapter(1, 2);
    const UIChapterIndicator& indicator = *First<UIChapterIndicator>();
    EXPECT_EQ(indicator.chapterIndicator->text, "Keep to the Path");
    EXPECT_EQ(indicator.scopeIndicator->text, "Cross the forest");
}

TEST_F(HudTest, TheCornersStepAsideWhileADialogueIsOpen) {
    StartBoard({{Ahead, "card7#dialogue2"}});
    const auto corners = [] {
        return std::vector{Hud().leftCorner->Get<UIFade>()->GetFadeValue(),
                           Hud().rightCorner->Get<UIFade>()->GetFadeValue()};
    };
    EXPECT_THAT(corners(), ElementsAre(1, 1));
    TapCard(Ahead);
    WaitFor(Awaiting::Overlay);
    // Outlasts the fade of the corners, so the values have reached their end and can be compared
    // exactly.
    Wait(0.6f);
    EXPECT_THAT(corners(), ElementsAre(0, 0));
    SkipOverlay();
    Wait(0.6f);
    EXPECT_THAT(corners(), ElementsAre(1, 1));
}

TEST_F(CardPopupTest, ThePopupsAidsEnlargeAndSpeakTheCardsOwnTexts) {
    Settings().SetInt("UseBigFont", 1);
    Settings().SetInt("UseTextToSpeech", 1);
    SetCardText("card10", "name", "Meadow");
    SetCardText("card10", "balloon", "Petals");
    StartWith("card10");
    OpenCard(Ahead);

    Tap(Object("View/ReadingAids/ReadAloud"));
    ASSERT_FALSE(ports.http->requested.empty());
    // The ampersand ends the query value, so the spoken text is the balloon's and nothing after
    // it.
    EXPECT_THAT(ports.http->requested.back(), testing::HasSubstr("q=Petals&"));

    Tap(Object("View/ReadingAids/BigFont"));
    const auto reader = First<BigFontCanvasController>();
    ASSERT_TRUE(reader);
    EXPECT_EQ(reader->titleObj->Get<LegacyText>()->text, "Meadow");
    EXPECT_THAT(reader->bodyObj->Get<LegacyText>()->text, testing::StartsWith("Petals"));
}

TEST_F(CardPopupTest, ANewLabelPulsesTheMainButtonOnceExceptInAConfrontation) {
    StartWithEnemy("6");
    OpenCard(Ahead);
    const Transform& button = Interface().mainButton->GetTransform();
    // Samples the scale after 0.18 seconds, when a pulse is above 1.1, and again 0.3 seconds
    // later, when it must be back at exactly its normal size.
    const auto pulses = [&](const std::string& text) {
        Interface().SetMainButtonText(text);
        Wait(0.18f);
        const bool isSwollen = button.LocalScale().x > 1.1f;
        Wait(0.3f);
        EXPECT_TRUE(Shows(text));
        EXPECT_THAT(button.LocalScale(), IsNear(Vec3(1)));
        return isSwollen;
    };
    EXPECT_TRUE(pulses("Ready?"));
    // The text is already there, so setting it again must not pulse.
    EXPECT_FALSE(pulses("Ready?"));
    ChooseApproach('C');
    // Choosing an approach may leave the button bouncing. That has to stop first, or its swelling
    // would be taken for a pulse of the new label.
    Interface().StopMainButtonBounce();
    EXPECT_FALSE(pulses("Go"));
}

TEST_F(CardPopupTest, AScriptCanReadTheCardAndShakeItsPicture) {
    SetCardText("card14", "pf_reward", "8");
    StartWithEnemy("6");
    OpenCard(Ahead);
    EXPECT_EQ(Popup().statsController->GetPfRewardValue(Popup().GetCurrentCardName()), "8");
    EXPECT_THROW(Popup().AddListenerOnActionEndEvent(), NotImplementedError);

    // Turns the picture's rotation into a direction that can be compared, so a tilt shows up as a
    // moved vector.
    const auto up = [] { return Popup().cardObj->GetTransform().LocalRotation() * Vec3(0, 1, 0); };
    const Vec3 atRest = up();
    Popup().Object().Send("PlayCardBattleAnim");
    Wait(0.1f);
    EXPECT_THAT(up(), testing::Not(IsNear(atRest, 0.1f)));
    Wait(1);
    EXPECT_THAT(up(), IsNear(atRest));
}

}  // namespace
