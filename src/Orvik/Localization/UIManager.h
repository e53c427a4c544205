/*
 * Looks up an interface label by key and column, passing the key as the default text too.
 */
#pragma once

#include "Orvik/Localization/ContentService.h"

namespace Orvik::Localization {

// The labels of the interface.
class UIManager : public ContentService {
public:
    using ContentService::ContentService;

    // The caller names the key first, while GetOrDefault takes the column first.
    std::string GetUI(std::string_view key, std::string_view columnHeader) const {
        return GetOrDefault(columnHeader, key, key);
    }
};

using UIManagerEvent = Engine::Event<UIManager>;

}  // namespace Orvik::Localization
