#pragma once

#include <map>

#include "Scripts/UIShop/ShopItem.h"

// Draws up to three catalogue items for each shop card once, and remembers them for the chapter.
class ShopItemMemoryManager : public Engine::Component {
public:
    using Items = std::vector<std::shared_ptr<ShopItem>>;

    static void Describe(Engine::Type<ShopItemMemoryManager>& type);

    const Items& GetItemsForCard(const std::string& cardId);
    void GenerateItemsForCard(const std::string& cardId);

    Items globalAvailableItems;

private:
    std::map<std::string, Items> cardItemsMap;
};
