/*
 * Defines a catalogue entry as a loadable asset, with its price, currency and bonus.
 */
#pragma once

#include "Scripts/UIManager/PanelFwd.h"

enum class CurrencyType { PF, PS };
enum class BonusType { None, AddPF, AddPS };

void ReadValue(const Engine::Reader& reader, CurrencyType& value);
void ReadValue(const Engine::Reader& reader, BonusType& value);

// An entry of the shop's catalogue.
class ShopItem final : public Engine::Asset {
public:
    static constexpr Engine::AssetFiles Files{"shop", ".yaml"};

    static void Describe(Engine::Type<ShopItem>& type);

    std::string GetBonusDescription() const;

    std::string itemName;
    std::shared_ptr<Engine::Sprite> icon;
    int cost = 0;
    // An entry that names no currency costs PF.
    CurrencyType costCurrency = CurrencyType::PF;
    // While this is None, bonusAmount has no influence on the description.
    BonusType bonusType = BonusType::None;
    int bonusAmount = 0;
};
