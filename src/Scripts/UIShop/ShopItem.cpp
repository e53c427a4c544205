/*
 * Ties the shop catalogue's named fields to ShopItem, turning the words for currency and bonus
 * into enum values, and builds the bonus text shown to the player.
 */
#include "Scripts/UIShop/ShopItem.h"

#include "Engine/Rendering/Sprite.h"

using namespace Engine;

void ReadValue(const Reader& reader, CurrencyType& value) {
    value = reader.Choose<CurrencyType>({{"PF", CurrencyType::PF}, {"PS", CurrencyType::PS}});
}

void ReadValue(const Reader& reader, BonusType& value) {
    value =
        reader.Choose<BonusType>({{"None", BonusType::None}, {"AddPF", BonusType::AddPF}, {"AddPS", BonusType::AddPS}});
}

void ShopItem::Describe(Type<ShopItem>& type) {
    type.Field("itemName", &ShopItem::itemName)
        .Field("icon", &ShopItem::icon)
        .Field("cost", &ShopItem::cost)
        .Field("costCurrency", &ShopItem::costCurrency)
        .Field("bonusType", &ShopItem::bonusType)
        .Field("bonusAmount", &ShopItem::bonusAmount);
}

// AddPS with an amount of 5 gives "+5 Punti Salute". Without a bonus the amount is ignored and the
// text says there is no effect.
std::string ShopItem::GetBonusDescription() const {
    switch (bonusType) {
        case BonusType::AddPS: return fmt::format("+{0} Punti Salute", bonusAmount);
        case BonusType::AddPF: return fmt::format("+{0} Punti Fiaba", bonusAmount);
        default: return "Nessun effetto";
    }
}
