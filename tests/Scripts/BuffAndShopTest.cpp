#include <set>

#include "Engine/Ui/CanvasGroup.h"
#include "Scripts/UIBuff/BuffMemoryManager.h"
#include "Scripts/UIBuff/UIBuffManager.h"
#include "Scripts/UICard/UICardManager.h"
#include "Scripts/UIShop/ShopItemMemoryManager.h"
#include "Scripts/UIShop/UIShopManager.h"
#include "Support/PanelTest.h"

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

class BuffAndShopTest : public PanelTest {
public:
    static UIBuffManager& Buffs() { return *Interface().buffUI; }
    static UIShopManager& Shop() { return *Interface().shopUI; }

    static Ref<UIBuffCard> OfferCosting(StatType stat) {
        for (const auto& card : {Buffs().buffCard1, Buffs().buffCard2, Buffs().buffCard3}) {
            if (card->GetBuff()->Get(stat) < 0) return card;
        }
        return nullptr;
    }
};

TEST_F(BuffAndShopTest, ClosingTheCardViewAtAnyMomentCancelsTheHandOver) {
    for (const char* card : {"card20", "card21"}) {
        for (const float seconds : {1.f, 2.2f, 2.6f}) {
            SCOPED_TRACE(fmt::format("{} after {}", card, seconds));
            Restart();
            StartWith(card);
            OpenCard(Ahead);
            EXPECT_FALSE(IsActive(Interface().CloseBtn));
            Wait(seconds);
            Tap(*Interface().cardUI->cardObj);
            Wait(4);
            EXPECT_THAT(actions, ElementsAre("CloseButtonClicked"));
            EXPECT_TRUE(Loop().TakesTaps());
        }
    }
}

TEST_F(BuffAndShopTest, OnlyTheLastAffordableTradeIsAppliedAndOnlyOnce) {
    StartWith("card20");
    Hud().UpdateStatsFromUI(0, 5, 1);
    OpenPanel(Ahead);
    Tap(OfferCosting(StatType::Inganno));
    Tap(Interface().mainButton);
    EXPECT_THAT(actions, IsEmpty());
    EXPECT_EQ(TimesPlayed("ui_operation_denied"), 1);
    EXPECT_NE(OfferCosting(StatType::Inganno)->GetTransform().LocalRotation(), NoRotation);
    Wait(1.1f);

    Tap(OfferCosting(StatType::Paura));
    Tap(OfferCosting(StatType::Dialogo));
    EXPECT_FALSE(OfferCosting(StatType::Paura)->highlightBorder->IsActiveSelf());
    EXPECT_TRUE(OfferCosting(StatType::Dialogo)->highlightBorder->IsActiveSelf());
    EXPECT_TRUE(Shows("Trade"));
    const BuffData trade = *OfferCosting(StatType::Dialogo)->GetBuff();
    Tap(Interface().mainButton);
    Tap(Interface().mainButton);
    Settle();
    EXPECT_THAT(actions, ElementsAre("BuffClicked"));
    EXPECT_EQ(Hud().cPoints, 0);
    EXPECT_EQ(Hud().fPoints, 5 + trade.pauraChange);
    EXPECT_EQ(Hud().tPoints, trade.ingannoChange);
    EXPECT_EQ(PawnCell(), Ahead);
}

TEST_F(BuffAndShopTest, AReopenedPanelHasTheSameOffersAndNoSelection) {
    StartWith("card20");
    OpenPanel(Ahead);
    const std::array offers{Buffs().buffCard1->GetBuff(), Buffs().buffCard2->GetBuff()};
    Tap(Buffs().buffCard1);
    Tap(Interface().CloseBtn);
    EXPECT_THAT(actions, ElementsAre("CloseButtonClicked"));

    OpenPanel(Ahead);
    EXPECT_EQ(offers, (std::array{Buffs().buffCard1->GetBuff(), Buffs().buffCard2->GetBuff()}));
    EXPECT_FALSE(Buffs().HasSelectedCard());
    EXPECT_FALSE(Buffs().buffCard1->highlightBorder->IsActiveSelf());
    Tap(Buffs().buffCard2);
    EXPECT_EQ(TimesPlayed("ui_shop_card_select"), 2);

    Buffs().StartRoutine(Buffs().CloseWithFadeOut());
    Wait(0.35f);
    EXPECT_EQ(Buffs().buffCard1->Object().Get<CanvasGroup>()->alpha, 0);
    EXPECT_GT(Buffs().buffCard3->Object().Get<CanvasGroup>()->alpha, 0);
    Wait(0.3f);
    EXPECT_FALSE(IsActive(Interface().buffUI));
}

TEST_F(BuffAndShopTest, EveryDrawCostsAndGivesEachApproachOnceInEveryOrder) {
    std::set<std::string> draws;
    for (int draw = 0; draw < 200; ++draw) {
        const std::vector<BuffData> offers = BuffMemoryManager::GenerateBuffs();
        std::string key;
        for (const StatType stat : {StatType::Dialogo, StatType::Paura, StatType::Inganno}) {
            const std::array changes{offers.at(0).Get(stat), offers.at(1).Get(stat), offers.at(2).Get(stat)};
            ASSERT_THAT(changes, UnorderedElementsAre(-1, 0, 2));
            for (const int change : changes) key += std::to_string(change);
        }
        draws.insert(key);
    }
    EXPECT_EQ(draws.size(), 12u) << "two sets in six orders";
}

TEST_F(BuffAndShopTest, AnOfferIsLabelledWithItsGainAndItsGreatestCost) {
    StartWith("card20");
    Buffs().buffCard3->gainNumber = Buffs().buffCard3->gainName = nullptr;
    Buffs().AssignBuffs({{2, -1, 0}, {0, -2, -2}, {0, 0, 2}});
    Buffs().AssignBuffs({{}, {}});
    EXPECT_TRUE(log.TakeError("Lista di BuffData non valida"));

    const UIBuffCard& first = *Buffs().buffCard1;
    EXPECT_EQ(first.costStatText->text + " " + first.obtainStatText->text, "1F +2 Chat");
    EXPECT_EQ(first.gainNumber->text + first.gainName->text, "+2Chat");
    EXPECT_EQ(Buffs().numberMalus1->text + Buffs().txtMalus1->text, "-1Fear");
    EXPECT_EQ(Buffs().numberMalus2->text + Buffs().txtMalus2->text, "-2Fear");
    EXPECT_EQ(Buffs().numberMalus3->text + Buffs().txtMalus3->text, "");
    EXPECT_EQ(Buffs().buffCard3->obtainStatText->text, "+2 Trickery");
}

TEST_F(BuffAndShopTest, TheShopTakesTheLastFableButNeverTheLastHealth) {
    const struct {
        bool potion;
        std::pair<int, int> before;
        std::pair<int, int> after;
    } cases[]{{false, {5, 9}, {5, 9}}, {false, {6, 9}, {1, 20}}, {true, {9, 4}, {9, 4}}, {true, {9, 5}, {20, 0}}};
    for (const auto& [potion, before, after] : cases) {
        Restart();
        StartWith("card21");
        Hud().SetPS(before.first);
        Hud().SetPF(before.second);
        OpenPanel(Ahead);
        Tap(potion ? Shop().shopCard3 : Shop().shopCard1);
        Tap(Interface().mainButton);
        Tap(Interface().mainButton);
        EXPECT_EQ(std::pair(Hud().GetCurrentPS(), Hud().GetCurrentPF()), after);
        EXPECT_EQ(actions, before == after ? Strings{} : Strings{"ShopClicked"});
    }
}

TEST_F(BuffAndShopTest, APurchaseRefusedAtTheLastMomentStillEndsThePanel) {
    const struct {
        bool potion;
        std::pair<int, int> psAndPf;
        const char* warning;
    } cases[]{{true, {20, 4}, "Non hai abbastanza Punti Fiaba per la Pozione!"},
              {false, {5, 20}, "Non hai abbastanza Punti Salute per il Novelliere!"}};
    for (const auto& [potion, psAndPf, warning] : cases) {
        SCOPED_TRACE(warning);
        Restart();
        StartWith("card21");
        OpenPanel(Ahead);
        Tap(potion ? Shop().shopCard1 : Shop().shopCard3);
        Tap(potion ? Shop().shopCard3 : Shop().shopCard1);
        Hud().SetPS(psAndPf.first);
        Hud().SetPF(psAndPf.second);
        Tap(Interface().mainButton);
        EXPECT_EQ(log.Count(warning), 1);
        EXPECT_EQ(std::pair(Hud().GetCurrentPS(), Hud().GetCurrentPF()), psAndPf);
        EXPECT_THAT(actions, ElementsAre("ShopClicked"));
    }
}

TEST_F(BuffAndShopTest, AShopCardKeepsUpToThreeDifferentCatalogueItems) {
    StartWith("card21");
    ShopItemMemoryManager& memory = *Interface().shopItemMemoryManager;
    const auto catalogue = memory.globalAvailableItems;
    for (int extra = 0; extra < 3; ++extra) memory.globalAvailableItems.push_back(std::make_shared<ShopItem>());
    EXPECT_THAT(memory.GetItemsForCard("card21"), testing::UnorderedElementsAreArray(catalogue));
    const auto& drawn = memory.GetItemsForCard("another");
    EXPECT_EQ(std::set(drawn.begin(), drawn.end()).size(), 3u);

    UIShopCard& card = *Shop().shopCard3;
    card.SetItem(catalogue.front());
    EXPECT_EQ(card.itemName->text + ": " + card.costText->text + ", " + card.effectDescriptionText->text,
              "Novelliere: 5 PS, +20 Punti Fiaba");
}

TEST_F(BuffAndShopTest, TheShopsCardsFadeOutAndInOneAfterTheOther) {
    StartWith("card21");
    OpenPanel(Ahead);
    const auto first = Shop().shopCard1->Object().Get<CanvasGroup>();
    const auto second = Shop().shopCard3->Object().Get<CanvasGroup>();
    for (const auto& [fade, target] : {std::pair{"FadeOutShopCards", 0.f}, {"FadeInShopCards", 1.f}}) {
        Shop().Object().Send(fade);
        Wait(0.34f);
        EXPECT_EQ(first->alpha, target) << fade;
        EXPECT_NE(second->alpha, target) << fade;
        Wait(0.2f);
        EXPECT_EQ(second->alpha, target) << fade;
    }
}

}  // namespace
