/*
 * Gives a shop card its random items on first request and returns the same ones from then on.
 */
#include "Scripts/UIShop/ShopItemMemoryManager.h"

using namespace Engine;

namespace {

constexpr std::size_t MostItemsPerCard = 3;

}  // namespace

void ShopItemMemoryManager::Describe(Type<ShopItemMemoryManager>& type) {
    type.Field("globalAvailableItems", &ShopItemMemoryManager::globalAvailableItems);
}

const ShopItemMemoryManager::Items& ShopItemMemoryManager::GetItemsForCard(const std::string& cardId) {
    if (!cardItemsMap.contains(cardId)) {
        Log::Warning("Nessun item trovato per cardID: {}. Genero ora.", cardId);
        GenerateItemsForCard(cardId);
    }
    // Cannot fail: generating stores an entry even when the catalogue is empty.
    return cardItemsMap.at(cardId);
}

void ShopItemMemoryManager::GenerateItemsForCard(const std::string& cardId) {
    if (cardItemsMap.contains(cardId)) return;
    Items& items = cardItemsMap[cardId];
    // Drawing from a copy leaves the catalogue whole. Drawn entries are erased, so five yield
    // three different entries, and two yield both.
    Items pool = globalAvailableItems;
    while (items.size() < MostItemsPerCard && !pool.empty()) {
        const auto drawn = pool.begin() + Random::Range(0, static_cast<int>(pool.size()));
        items.push_back(*drawn);
        pool.erase(drawn);
    }
}
