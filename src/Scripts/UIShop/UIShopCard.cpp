/*
 * Puts an item's name, icon, price and effect on a card, or just the texts when a panel has no
 * item to give.
 */
#include "Scripts/UIShop/UIShopCard.h"

#include "Engine/Ui/Image.h"
#include "Engine/Ui/Label.h"

using namespace Engine;

void UIShopCard::Describe(Type<UIShopCard>& type) {
    type.Extends<UIChoiceCard>()
        .Field("itemImage", &UIShopCard::itemImage)
        .Field("itemName", &UIShopCard::itemName)
        .Field("costText", &UIShopCard::costText)
        .Field("effectDescriptionText", &UIShopCard::effectDescriptionText);
}

void UIShopCard::SetItem(const std::shared_ptr<ShopItem>& item) {
    currentItem = item;
    // A null item is stored, but the card keeps showing what it showed before.
    if (!item) return;
    SetItemName(item->itemName);
    itemImage->sprite = item->icon;
    // A cost of 5 in PF reads "5 PF".
    costText->text = fmt::format("{} {}", item->cost, item->costCurrency == CurrencyType::PS ? "PS" : "PF");
    SetEffectText(item->GetBonusDescription());
}

void UIShopCard::SetItemName(const std::string& text) {
    itemName->text = text;
}

void UIShopCard::SetEffectText(const std::string& text) {
    effectDescriptionText->text = text;
}
