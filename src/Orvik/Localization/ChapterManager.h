#pragma once

#include "Orvik/Localization/ContentService.h"

namespace Orvik::Localization {

// The titles, scopes and environments of the chapters.
class ChapterManager : public ContentService {
public:
    using ContentService::ContentService;

    std::string GetChapter(std::string_view key, std::string_view columnHeader) const {
        return GetOrDefault(columnHeader, key, key);
    }
};

using ChapterManagerEvent = Engine::Event<ChapterManager>;

}  // namespace Orvik::Localization
