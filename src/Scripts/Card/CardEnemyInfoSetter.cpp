/*
 * Fills an enemy card's strength badge from the deck's "strenght" cell, then adds buffs to the
 * number it keeps and raises each new total on an event shared through the current world.
 */
#include "Scripts/Card/CardEnemyInfoSetter.h"

#include "Engine/Core/World.h"
#include "Engine/Math/Numbers.h"
#include "Engine/Ui/Label.h"
#include "Orvik/Localization/CardDeckManager.h"
#include "Scripts/Card/Strength.h"

using namespace Engine;

void CardEnemyInfoSetter::Describe(Type<CardEnemyInfoSetter>& type) {
    type.Inject(&CardEnemyInfoSetter::Inject)
        .Field("statsHolder", &CardEnemyInfoSetter::statsHolder)
        .Field("strenghtValueTxt", &CardEnemyInfoSetter::strenghtValueTxt)
        .Field("strenghtValue", &CardEnemyInfoSetter::strenghtValue);
}

Event<int>& CardEnemyInfoSetter::OnStatsChangedGlobal() {
    // A local type of its own keeps this event apart from other int events held by the world.
    struct StatsChanged : Event<int> {};
    return World::Current().Use<StatsChanged>();
}

void CardEnemyInfoSetter::InitEnemyCard(const std::string& enemyKey) {
    const std::string text = cardDeckManager->GetCardDeck(enemyKey, "strenght");
    if (text.empty()) {
        // An empty cell hides the badge and leaves the number as it was.
        statsHolder->SetActive(false);
        return;
    }
    strenghtValue = ParseStrength(enemyKey, text);
    // A cell such as "abc" counts as 0 and so shows "0", not its own text.
    strenghtValueTxt->text = strenghtValue == 0 ? "0" : text;
}

void CardEnemyInfoSetter::ShowStatsHolder() {
    statsHolder->SetActive(true);
}

void CardEnemyInfoSetter::ApplyTemporaryBuffToEnemy(int buffValue) {
    strenghtValue = SaturatingAdd(strenghtValue, buffValue);
    strenghtValueTxt->text = std::to_string(strenghtValue);
    OnStatsChangedGlobal().Raise(strenghtValue);
}
