/*
 * Shows an enemy's strength, with the buff value added, and its reward. The strength decides
 * whether the whole box appears, the reward only whether its own part does. A card with strength
 * also starts the pulse, which runs until HighlightEnemyStat is called with false.
 */
#include "Scripts/UICard/UICardStatsController.h"

#include "Engine/Math/Numbers.h"
#include "Engine/Ui/Label.h"
#include "Orvik/Localization/CardDeckManager.h"
#include "Scripts/Card/Strength.h"
#include "Scripts/Utils/CustomTweens/Animations/PulseObject.h"

using namespace Engine;

void UICardStatsController::Describe(Type<UICardStatsController>& type) {
    type.Inject(&UICardStatsController::Inject)
        .Field("statsHolder", &UICardStatsController::statsHolder)
        .Field("statsBox", &UICardStatsController::statsBox)
        .Field("strenghtValue", &UICardStatsController::strenghtValue)
        .Field("pfRewardBox", &UICardStatsController::pfRewardBox)
        .Field("pfRewardValue", &UICardStatsController::pfRewardValue);
}

void UICardStatsController::InitEnemyCard(const std::string& enemyKey, int buffValue) {
    const std::string strength = GetStrenghtValue(enemyKey);
    // Leaves the old texts and the pulse untouched behind the hidden holder.
    if (strength.empty()) return statsHolder->SetActive(false);
    // A strength of 5 with a buff value of -2 is shown as 3. The log line below reports the deck's
    // 5, not the sum.
    strenghtValue->text = std::to_string(SaturatingAdd(ParseStrength(enemyKey, strength), buffValue));
    Log::Info("UICardStatsController: InitEnemyCard: {0} - Strength Value: {1} Buff Value: {2}", enemyKey, strength,
              buffValue);

    const std::string reward = cardDeckManager->GetCardDeck(enemyKey, "reward");
    if (!reward.empty()) pfRewardValue->text = reward;
    // An empty reward hides its box, so the text left over from an earlier card is not seen.
    pfRewardBox->SetActive(!reward.empty());
    // Needed on every success, since an earlier card without strength may have hidden the holder.
    statsHolder->SetActive(true);
    HighlightEnemyStat(true);
}

std::string UICardStatsController::GetStrenghtValue(const std::string& enemyKey) const {
    // The key is the column's spelling in the deck and has to match it exactly.
    return cardDeckManager->GetCardDeck(enemyKey, "strenght");
}

std::string UICardStatsController::GetPfRewardValue(const std::string& enemyKey) const {
    return cardDeckManager->GetCardDeck(enemyKey, "pf_reward");
}

void UICardStatsController::HighlightEnemyStat(bool active) {
    // The pulse component is expected on statsBox itself.
    const auto pulse = statsBox->Get<PulseObject>();
    if (active) {
        pulse->Animate();
    } else {
        pulse->Stop();
    }
}
