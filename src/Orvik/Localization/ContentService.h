#pragma once

#include "Orvik/Localization/TableService.h"

namespace Orvik::Localization {

// A table service whose rows have several columns: the column "text" in Italian is the table "text_it". The lookups
// built on it answer a missing text with its row key, and callers count on that to find where a series of rows ends.
class ContentService : public TableService {
public:
    using TableService::TableService;

    std::string GetOrDefault(std::string_view columnHeader, OptionalText key, std::string_view defaultValue) const {
        return FindOr(TableName(columnHeader, CurrentLanguage()), key, defaultValue);
    }

protected:
    static std::string TableName(std::string_view columnHeader, std::string_view language) {
        return std::string(columnHeader).append("_").append(language);
    }
};

}  // namespace Orvik::Localization
