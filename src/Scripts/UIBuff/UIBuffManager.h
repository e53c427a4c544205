/*
 * Adapts the general choice panel to trades of approach points. The base class drives opening,
 * tapping, highlighting and fading, and reaches the three cards through the private overrides
 * here. Callers supply the trades with AssignBuffs and, once a card is selected, apply its trade
 * with StatsUpdate.
 */
#pragma once

#include "Scripts/UIBuff/UIBuffCard.h"
#include "Scripts/UIChoice/UIChoicePanel.h"

// The buff panel: three trades of one approach point for two of another.
class UIBuffManager : public UIChoicePanel {
public:
    static void Describe(Engine::Type<UIBuffManager>& type);

    // Needs at least three entries, which go to the cards in list order.
    void AssignBuffs(const std::vector<BuffData>& buffs);
    void UpdateMalusLabels();
    // Does nothing unless the card and both labels are set.
    void UpdateSingleMalusLabel(const Ref<UIBuffCard>& card, const Ref<Engine::MeshText>& txtMalus,
                                const Ref<Engine::MeshText>& numberMalus) const;
    void OnCardClick(const Ref<UIBuffCard>& card);
    static bool CanAffordBuff(const BuffData& buff, int currentT, int currentF, int currentC);
    // Empty when no card is selected or the selected one has no trade.
    std::optional<BuffData> GetSelectedBuff() const;
    // Applies the selected trade to the player's points.
    void StatsUpdate();
    Routine FadeInBuffCards() { return FadeInCards(); }
    Routine FadeOutBuffCards() { return FadeOutCards(); }

    Ref<UIBuffCard> buffCard1;
    Ref<UIBuffCard> buffCard2;
    Ref<UIBuffCard> buffCard3;
    Ref<Engine::Button> closeButton;
    Ref<Engine::MeshText> txtMalus1;
    Ref<Engine::MeshText> txtMalus2;
    Ref<Engine::MeshText> txtMalus3;
    Ref<Engine::MeshText> numberMalus1;
    Ref<Engine::MeshText> numberMalus2;
    Ref<Engine::MeshText> numberMalus3;
    Ref<Engine::MeshText> titleBuffText;
    std::string buffTitleID = "buff_message";

private:
    void OnCreate() override;
    // The order of the cards matches that of the groups below, which is also the order in which
    // they fade.
    std::vector<Ref<UIChoiceCard>> Cards() const override { return {buffCard1, buffCard2, buffCard3}; }
    std::vector<Ref<Engine::CanvasGroup>> CardCanvasGroups() const override {
        return {buffCard1CanvasGroup, buffCard2CanvasGroup, buffCard3CanvasGroup};
    }
    void ShowTexts() override;
    // OnCardClick ignores a null card, so a failed cast ends there.
    void OnCardTapped(const Ref<UIChoiceCard>& card) override { OnCardClick(card.As<UIBuffCard>()); }

    // Filled in OnCreate from the cards' own objects.
    Ref<Engine::CanvasGroup> buffCard1CanvasGroup;
    Ref<Engine::CanvasGroup> buffCard2CanvasGroup;
    Ref<Engine::CanvasGroup> buffCard3CanvasGroup;
};
