#pragma once

#include "Scripts/UIManager/PanelFwd.h"

// The strength and the PF reward of the enemy in the card popup.
class UICardStatsController : public Engine::Component {
public:
    static void Describe(Engine::Type<UICardStatsController>& type);

    void Inject(Orvik::Localization::CardDeckManager& deckManager) { cardDeckManager = &deckManager; }

    // Hides the box for a card without strength.
    void InitEnemyCard(const std::string& enemyKey, int buffValue);
    std::string GetStrenghtValue(const std::string& enemyKey) const;
    std::string GetPfRewardValue(const std::string& enemyKey) const;
    void HighlightEnemyStat(bool active);

    Ref<SceneObject> statsHolder;
    Ref<SceneObject> statsBox;
    Ref<Engine::MeshText> strenghtValue;
    Ref<SceneObject> pfRewardBox;
    Ref<Engine::MeshText> pfRewardValue;

private:
    Orvik::Localization::CardDeckManager* cardDeckManager = nullptr;
};
