/*
 * Sells the two fixed offers of the shop in two stages. A tap reaches OnCardClick, which selects
 * the card or refuses it, and ExecutePurchase later takes the price from one bar and refills the
 * other. Both stages ask CanAfford, so they follow the same rule.
 */
#include "Scripts/UIShop/UIShopManager.h"

#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/Label.h"
#include "Scripts/UIManager/UIPlayerManager.h"

using namespace Engine;

namespace {

// Paid in PS for the first card and in PF for the third. The purchase logs spell out the 5
// themselves and need changing along with it.
constexpr int Price = 5;

}  // namespace

void UIShopManager::Describe(Type<UIShopManager>& type) {
    type.Extends<UIChoicePanel>()
        .Field("shopCard1", &UIShopManager::shopCard1)
        .Field("shopCard3", &UIShopManager::shopCard3)
        .Field("shopTitleText", &UIShopManager::shopTitleText)
        .Field("shopTitleID", &UIShopManager::shopTitleID)
        .Method("OnCardClick", &UIShopManager::OnCardClick)
        .Method("ExecutePurchase", &UIShopManager::ExecutePurchase)
        .Method("FadeInShopCards", &UIShopManager::FadeInShopCards)
        .Method("FadeOutShopCards", &UIShopManager::FadeOutShopCards);
}

void UIShopManager::OnCreate() {
    shopCard1CanvasGroup = CanvasGroupOf(shopCard1);
    shopCard3CanvasGroup = CanvasGroupOf(shopCard3);
}

// The cards get plain localized texts and no ShopItem. Both cards and the title must be set, as
// they are used unchecked.
void UIShopManager::ShowTexts() {
    shopTitleText->text = Text(shopTitleID);
    shopCard1->SetItemName(Text("shop_storyteller"));
    shopCard1->SetEffectText(Text("shop_restore_pf"));
    shopCard3->SetItemName(Text("shop_potion"));
    shopCard3->SetEffectText(Text("shop_restore_ps"));
}

// The last PF may be spent, the last PS may not.
bool UIShopManager::CanAfford(const Ref<UIShopCard>& card) const {
    // With 6 PS the storyteller can be bought and leaves 1; with 5 it is refused. The potion can
    // be bought with exactly 5 PF, leaving 0.
    if (card == shopCard1) return uiPlayer->GetCurrentPS() > Price;
    return card == shopCard3 && uiPlayer->GetCurrentPF() >= Price;
}

void UIShopManager::OnCardClick(const Ref<UIShopCard>& card) {
    if (!card) return;
    Log::Info("Clicked shop card: {}", card == shopCard1 ? "Novelliere" : "Pozione");
    if (CanAfford(card)) {
        Select(card);
    } else {
        Refuse(card, "Non puoi permetterti questo oggetto!");
    }
}

void UIShopManager::ExecutePurchase() {
    Log::Info("ExecutePurchase chiamato in UIShopManager");
    // Empty if nothing is selected or the selection is not a shop card; nothing is then charged.
    const auto card = selectedCard.As<UIShopCard>();
    if (!card) return Log::Warning("Nessuna carta selezionata!");

    if (card == shopCard1) {
        // Checked again because the points may have changed since the card was selected. Refusing
        // returns before either bar is touched.
        if (!CanAfford(card)) return Refuse(card, "Non hai abbastanza Punti Salute per il Novelliere!");
        uiPlayer->SetPS(uiPlayer->GetCurrentPS() - Price);
        uiPlayer->RestorePF();
        Log::Info("Novelliere acquistato: -5 PS, PF ripristinati");
    } else if (card == shopCard3) {
        if (!CanAfford(card)) return Refuse(card, "Non hai abbastanza Punti Fiaba per la Pozione!");
        uiPlayer->SetPF(uiPlayer->GetCurrentPF() - Price);
        uiPlayer->RestorePS();
        Log::Info("Pozione acquistata: -5 PF, PS ripristinati");
    }
    Log::Info("Acquisto completato con successo!");
}
