#pragma once

#include "Orvik/Localization/TableService.h"

namespace Orvik::Localization {

// The general translations: one table for each language code.
class LocalizationManager : public TableService {
public:
    using TableService::TableService;

    std::string Get(std::string_view key) const { return GetOrDefault(key, key); }
    std::string GetOrDefault(OptionalText key, std::string_view defaultValue) const {
        return FindOr(CurrentLanguage(), key, defaultValue);
    }
};

using LocalizationManagerEvent = Engine::Event<LocalizationManager>;

}  // namespace Orvik::Localization
