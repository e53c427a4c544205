/*
 * Looks up a card text by row key and column in the current language; a missing text comes back as
 * the key.
 */
#pragma once

#include "Orvik/Localization/ContentService.h"

namespace Orvik::Localization {

// The card table.
class CardDeckManager : public ContentService {
public:
    using ContentService::ContentService;

    std::string GetCardDeck(std::string_view key, std::string_view columnHeader) const {
        return GetOrDefault(columnHeader, key, key);
    }
};

using CardDeckManagerEvent = Engine::Event<CardDeckManager>;

}  // namespace Orvik::Localization
