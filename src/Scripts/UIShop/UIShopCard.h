/*
 * Extends the choice card with the labels and image of an offer; the two text setters work without
 * an item.
 */
#pragma once

#include "Scripts/UIChoice/UIChoiceCard.h"
#include "Scripts/UIShop/ShopItem.h"

// Shows one offer of the shop panel.
class UIShopCard : public UIChoiceCard {
public:
    static void Describe(Engine::Type<UIShopCard>& type);

    void SetItem(const std::shared_ptr<ShopItem>& item);
    // Null until SetItem is given an item; setting only the texts does not change it.
    const std::shared_ptr<ShopItem>& GetItem() const { return currentItem; }
    void SetItemName(const std::string& text);
    void SetEffectText(const std::string& text);

    Ref<Engine::Image> itemImage;
    Ref<Engine::MeshText> itemName;
    Ref<Engine::MeshText> costText;
    Ref<Engine::MeshText> effectDescriptionText;

private:
    std::shared_ptr<ShopItem> currentItem;
};
