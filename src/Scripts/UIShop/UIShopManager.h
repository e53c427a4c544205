#pragma once

#include "Scripts/UIChoice/UIChoicePanel.h"
#include "Scripts/UIShop/UIShopCard.h"

// The shop panel: two fixed offers, each of which fills one bar at the price of the other.
class UIShopManager : public UIChoicePanel {
public:
    static void Describe(Engine::Type<UIShopManager>& type);

    void OnCardClick(const Ref<UIShopCard>& card);
    void ExecutePurchase();
    Routine FadeInShopCards() { return FadeInCards(); }
    Routine FadeOutShopCards() { return FadeOutCards(); }

    // The storyteller, who fills PF.
    Ref<UIShopCard> shopCard1;
    // The potion, which fills PS.
    Ref<UIShopCard> shopCard3;
    Ref<Engine::MeshText> shopTitleText;
    std::string shopTitleID = "shop_message";

private:
    void OnCreate() override;
    std::vector<Ref<UIChoiceCard>> Cards() const override { return {shopCard1, shopCard3}; }
    std::vector<Ref<Engine::CanvasGroup>> CardCanvasGroups() const override {
        return {shopCard1CanvasGroup, shopCard3CanvasGroup};
    }
    void ShowTexts() override;
    void OnCardTapped(const Ref<UIChoiceCard>& card) override { OnCardClick(card.As<UIShopCard>()); }

    bool CanAfford(const Ref<UIShopCard>& card) const;

    Ref<Engine::CanvasGroup> shopCard1CanvasGroup;
    Ref<Engine::CanvasGroup> shopCard3CanvasGroup;
};
