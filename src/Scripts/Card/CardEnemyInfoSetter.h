#pragma once

#include "Engine/Engine.h"

namespace Engine {
class MeshText;
}

namespace Orvik::Localization {
class CardDeckManager;
}

// The strength badge of an enemy's card on the board.
class CardEnemyInfoSetter : public Engine::Component {
public:
    static void Describe(Engine::Type<CardEnemyInfoSetter>& type);

    // Raised with the new strength when any enemy is strengthened.
    static Event<int>& OnStatsChangedGlobal();

    void Inject(Orvik::Localization::CardDeckManager& deckManager) { cardDeckManager = &deckManager; }
    void InitEnemyCard(const std::string& enemyKey);
    void ShowStatsHolder();
    void ApplyTemporaryBuffToEnemy(int buffValue);

    Orvik::Localization::CardDeckManager* cardDeckManager = nullptr;
    Ref<SceneObject> statsHolder;
    Ref<Engine::MeshText> strenghtValueTxt;
    int strenghtValue = 0;
};
