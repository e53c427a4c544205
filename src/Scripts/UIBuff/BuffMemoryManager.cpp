/*
 * Offers are drawn the first time a card id is asked for, and later requests return the stored
 * list, so the same card keeps the same trades in the same order.
 */
#include "Scripts/UIBuff/BuffMemoryManager.h"

using namespace Engine;

void BuffMemoryManager::OnCreate() {
    // A second instance destroys its own object and leaves the first one, with its remembered
    // offers, in place.
    if (Instance) return Object().Destroy();
    Instance = this;
}

const std::vector<BuffData>& BuffMemoryManager::GetBuffsForCard(const std::string& cardId) {
    const auto [entry, isNew] = buffAssignments.try_emplace(cardId);
    if (isNew) {
        entry->second = GenerateBuffs();
        Log::Info("[BuffMemoryManager] Buff generati per {}", cardId);
    }
    return entry->second;
}

std::vector<BuffData> BuffMemoryManager::GenerateBuffs() {
    const std::vector<BuffData> setA{{2, 0, -1}, {-1, 2, 0}, {0, -1, 2}};
    const std::vector<BuffData> setB{{2, -1, 0}, {0, 2, -1}, {-1, 0, 2}};
    std::vector<BuffData> offers = Random::Value() < 0.5f ? setA : setB;
    Shuffle(offers);
    return offers;
}
