#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Label.h"
#include "Scripts/Camera/CameraDragController.h"
#include "Scripts/Card/CardEnemyInfoSetter.h"
#include "Scripts/DeadLockChecker.h"
#include "Scripts/OutcomeManager/OutcomeManager.h"
#include "Support/ChapterTest.h"

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;
using Awaiting = RunManager::Awaiting;

namespace {

class OutcomeTest : public ChapterTest {
public:
    // A goose stands ahead, and a chat with her has this effect.
    void StartWithEffect(const std::string& effect, const std::string& parameter, std::map<Cell, std::string> cells) {
        SetCardText("card13_1", "outcome C effect", effect);
        SetCardText("card13_1", "outcome C parameter", parameter);
        cells.emplace(Ahead, "card13_1#Reveal");
        StartBoard(cells);
    }

    void ExpectPlayToGoOn() {
        EXPECT_EQ(PawnCell(), Ahead);
        EXPECT_TRUE(Card(Ahead).isVisited);
        EXPECT_TRUE(Board().IsClickOnBoardEnabled());
        EXPECT_TRUE(CameraDragController::Instance->canDrag);
        EXPECT_TRUE(Loop().chapterInfo->IsActiveInScene());
        EXPECT_THAT(Loop().cameraMover->GetTransform().LocalPosition(), IsNear(Vec3(0)));
    }

    static std::vector<std::string> IconsOn(Cell cell) {
        std::vector<std::string> names;
        for (const auto& child : Card(cell).Object().Children()) {
            if (child->Name().ends_with("(Clone)")) names.push_back(child->Name());
        }
        return names;
    }

    static bool IsOnBoard(Cell cell) { return Card(cell).Object().IsActiveSelf(); }
};

TEST_F(OutcomeTest, AHiddenPathComesInTheOrderOfItsTextsWithOnlyItsFirstCardFaceUp) {
    const Cell one{5, 1}, two{5, 2}, ten{5, 3};
    StartWithEffect("RevealHiddenCards", "B",
                    {{one, "card15#Hidden#B#1"}, {two, "card16#Hidden#B#2"}, {ten, "card10#Hidden#B#10"}});
    Confirm(Ahead, 'C');

    ASSERT_TRUE(WaitUntil([&] { return IsOnBoard(ten); }));
    EXPECT_TRUE(IsOnBoard(one));
    EXPECT_FALSE(IsOnBoard(two));
    EXPECT_NEAR(Loop().cameraMover->GetTransform().Position().x, Card(ten).GetTransform().Position().x, 0.05f);
    Settle();

    ExpectPlayToGoOn();
    EXPECT_TRUE(Card(one).isReveled);
    EXPECT_FALSE(Card(two).isReveled);
    EXPECT_THAT(Board().GetForbiddenPositions(), IsEmpty());
    EXPECT_THAT(First<DeadLockChecker>()->unlockedPaths, ElementsAre("B"));

    // A hidden card stops at its tag, so its neighbours stay face down.
    Play(one);
    EXPECT_TRUE(Card(one).isVisited);
    EXPECT_FALSE(Card(two).isReveled);
}

TEST_F(OutcomeTest, ADoorOpensItsPathOnlyWithItsKey) {
    StartBoard({{Ahead, "card25#Reveal"}, {Left, "card17"}, {{4, 4}, "card28#Hidden#card25#1"}});
    Confirm(Ahead);
    Wait(1);
    Tap(Interface().CloseBtn);
    Settle();
    EXPECT_FALSE(IsOnBoard({4, 4}));
    EXPECT_EQ(PawnCell(), Start);

    Play(Left);
    Play(Ahead);
    ExpectPlayToGoOn();
    EXPECT_TRUE(Card({4, 4}).isReveled);
    EXPECT_THAT(First<DeadLockChecker>()->unlockedPaths, IsEmpty());
}

TEST_F(OutcomeTest, ImportantCardsAreMarkedUntilTheyAreRevealed) {
    StartWithEffect("RevealImportantCards", "card17;",
                    {{{1, 5}, "card17"}, {{4, 4}, "card17"}, {{5, 4}, "Exit"}, {{6, 4}, "card17#Hidden#a#1"}});
    Confirm(Ahead, 'C');
    WaitFor(Awaiting::Pawn);
    EXPECT_THAT(IconsOn({1, 5}), ElementsAre("GenericIcon(Clone)"));
    Settle();

    ExpectPlayToGoOn();
    EXPECT_THAT(IconsOn({1, 5}), IsEmpty());
    EXPECT_THAT(IconsOn({5, 4}), ElementsAre("ExitIcon(Clone)"));
    EXPECT_THAT(IconsOn({6, 4}), IsEmpty());

    const Transform& icon = Card({4, 4}).Object().FindChild("GenericIcon(Clone)")->GetTransform();
    std::set<float> heights;
    for (int frame = 0; frame < 200; ++frame, Step()) heights.insert(icon.Position().y);
    EXPECT_NEAR(*heights.begin(), 0.14f + 1.5f, 0.01f);
    EXPECT_NEAR(*heights.rbegin(), 0.14f + 1.7f, 0.01f);
}

TEST_F(OutcomeTest, AnEnemyBuffedTwiceFightsWithTheStrengthItShows) {
    const Cell boar{1, 5}, toad{4, 4};
    StartWithEffect("BuffEnemyCards", "card14#2;card22#x;card99#1;card14#3", {{boar, "card14"}, {toad, "card22"}});
    Confirm(Ahead, 'C');
    WaitFor(Awaiting::Pawn);
    EXPECT_THAT(IconsOn(boar), ElementsAre("BuffIcon(Clone)"));
    Settle();

    ExpectPlayToGoOn();
    EXPECT_EQ(Card(boar).cardEnemyInfoSetter->strenghtValueTxt->text, "16");
    EXPECT_EQ(Card(toad).cardEnemyInfoSetter->strenghtValue, 7);
    Play(boar, 'C');
    EXPECT_EQ(Hud().GetCurrentPS(), 20 - (16 - 3));
}

TEST_F(OutcomeTest, ATransformedCardKeepsItsSideUpAndCanBePlayedAgain) {
    StartWithEffect("TrasformCard", "picnic", {{Left, "card10#Mutable#picnic#card16"}});
    Play(Left);
    Play(Ahead, 'C');

    ExpectPlayToGoOn();
    EXPECT_EQ(Card(Left).cardType, "card16#Reveal");
    EXPECT_EQ(Card(Left).cardImageMeshRenderer->SharedMaterial()->Name(), "card16");
    EXPECT_TRUE(Card(Left).isReveled);
    EXPECT_FALSE(Card(Left).isVisited);
    EXPECT_THAT(IconsOn(Left), IsEmpty());
}

TEST_F(OutcomeTest, ACardTransformedFaceDownIsMarked) {
    StartWithEffect("TrasformCard", "picnic", {{{4, 4}, "card10#Mutable#picnic#card16"}});
    Play(Ahead, 'C');
    EXPECT_FALSE(Card({4, 4}).isReveled);
    EXPECT_THAT(IconsOn({4, 4}), ElementsAre("GenericIcon(Clone)"));
}

TEST_F(OutcomeTest, AGeneratedCardComesFaceDownAndOnlyOnce) {
    StartWithEffect("GenerateCard", "nest", {{{2, 4}, "card7#Generated#nest#card15"}, {Left, "card13_1"}});
    Play(Left, 'C');
    EXPECT_TRUE(IsOnBoard({2, 4}));
    EXPECT_FALSE(Card({2, 4}).isReveled);
    EXPECT_EQ(Card({2, 4}).cardType, "card15#Reveal");

    Play(Ahead, 'C');
    EXPECT_EQ(log.Count("Generation failed: old card is already active in hierarchy."), 1);
    ExpectPlayToGoOn();
    EXPECT_TRUE(Card({2, 4}).isReveled);
}

TEST_F(OutcomeTest, AnEffectThatFindsNothingWarnsAndMovesThePawn) {
    const std::map<std::string, std::string> warnings{
        {"BuffEnemyCards", "Nessuna carta nemica trovata o buff non valido."},
        {"RevealImportantCards", "Nessuna carta importante trovata nella board."},
        {"RevealHiddenCards", "Nessuna carta nascosta trovata per il percorso: nothing"},
        {"TrasformCard", "Carta mutabile non trovata per ID: nothing"},
        {"GenerateCard", "Carta Generate non trovata per ID: nothing"},
        {"generatecard", "Unknown outcome effect: generatecard"},
    };
    for (const auto& [effect, warning] : warnings) {
        SCOPED_TRACE(effect);
        StartWithEffect(effect, "nothing", {});
        Play(Ahead, 'C');
        EXPECT_EQ(log.Count(warning), 1);
        ExpectPlayToGoOn();
    }
}

TEST_F(OutcomeTest, TheWolfsDoorThatCannotBeMadeOnlyLeavesAReason) {
    const struct {
        bool hasDoor;
        const char* exitType;
        const char* reason;
    } cases[]{{false, "Exit", "Nessuna carta trovata con identificatore: trasforma_in_porta"},
              {true, "", "Errore: dati incompleti per la carta card31"}};
    for (const auto& [hasDoor, exitType, reason] : cases) {
        SCOPED_TRACE(reason);
        Restart();
        SetCardText("card31", "type", exitType);
        std::map<Cell, std::string> cells{{Ahead, "card35#dialogue45"}};
        if (hasDoor) cells.emplace(Left, "trasforma_in_porta");
        StartBoard(cells);
        Play(Ahead);
        EXPECT_EQ(log.Count(reason), 1);
        EXPECT_EQ(log.TakeError(reason), hasDoor);
        if (hasDoor) {
            EXPECT_EQ(Card(Left).cardType, "trasforma_in_porta");
        }
        ExpectPlayToGoOn();
    }
}

TEST_F(OutcomeTest, ARewardListsItsBuffsWithCommas) {
    StartBoard({{Left, "card14"}, {Right, "card22"}});
    const auto buffs = Board().ParseBuffEnemyCardsReward("card22#-2,card14#1;card22#1,card99#4,card14#3");
    using Buff = std::pair<Ref<CardController>, int>;
    EXPECT_EQ(buffs, (std::vector<Buff>{{&Card(Right), -2}, {&Card(Left), 3}}));
}

TEST_F(OutcomeTest, ARequestWithNothingToShowSaysWhyAndEndsAtOnce) {
    StartBoard({{Ahead, "card7"}, {Left, "card7#Hidden#a#1"}});
    OutcomeManager& outcomes = *Board().outcomeManager;
    int ends = 0;
    outcomes.AddListenerToEndOfOutcome(this, [&ends] { ++ends; });
    outcomes.RevealHiddenCards({&Card(Ahead)}, {});
    outcomes.BuffEnemyCards({}, {});
    outcomes.RevealImportantCards({}, {});
    outcomes.TransformCard(&Card(Left), {}, {}, nullptr, {});
    outcomes.GenerateCard(nullptr, "card7", "Character", Board().cardImages.front(), {});

    EXPECT_EQ(ends, 5);
    EXPECT_THAT(log.messages,
                testing::IsSupersetOf(
                    {"No hidden cards to reveal or all cards are already revealed.", "No cards provided to buff.",
                     "No important cards provided.", "Transform failed: old card is not active in hierarchy.",
                     "Transform failed: new card ID is null.", "Transform failed: new card type is null.",
                     "Transform failed: new card material is null.", "Generation failed: old card is null."}));
    EXPECT_TRUE(Loop().TakesTaps());
}

}  // namespace
