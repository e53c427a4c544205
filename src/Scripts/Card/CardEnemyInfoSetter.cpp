#include "Scripts/Card/CardEnemyInfoSetter.h"

#include "Engine/Core/World.h"
#include "Engine/Math/Numbers.h"
#include "Engine/Ui/Label.h"
#include "Orvik/Localization/CardDeckManager.h"

using namespace Engine;

void CardEnemyInfoSetter::Describe(Type<CardEnemyInfoSetter>& type) {
    type.Inject(&CardEnemyInfoSetter::Inject)
        .Field("statsHolder", &CardEnemyInfoSetter::statsHolder)
        .Field("strenghtValueTxt", &CardEnemyInfoSetter::strenghtValueTxt)
        .Field("strenghtValue", &CardEnemyInfoSetter::strenghtValue);
}

Event<int>& CardEnemyInfoSetter::OnStatsChangedGlobal() {
    struct StatsChanged : Event<int> {};
    return World::Current().Use<StatsChanged>();
}

void CardEnemyInfoSetter::InitEnemyCard(const std::string& enemyKey) {
    const std::string text = cardDeckManager->GetCardDeck(enemyKey, "strenght");
    if (text.empty()) {
        statsHolder->SetActive(false);
        return;
    }
    const std::optional<int> strength = ParseInt(text);
    if (!strength) Log::Error("The strenght of {} is not an integer: '{}'", enemyKey, text);
    strenghtValue = strength.value_or(0);
    strenghtValueTxt->text = strength ? text : "0";
}

void CardEnemyInfoSetter::ShowStatsHolder() {
    statsHolder->SetActive(true);
}

void CardEnemyInfoSetter::ApplyTemporaryBuffToEnemy(int buffValue) {
    strenghtValue = SaturatingAdd(strenghtValue, buffValue);
    strenghtValueTxt->text = std::to_string(strenghtValue);
    OnStatsChangedGlobal().Raise(strenghtValue);
}
