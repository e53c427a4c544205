/*
 * Looks up a tutorial page by key and column, passing the key as the default text too.
 */
#pragma once

#include "Orvik/Localization/ContentService.h"

namespace Orvik::Localization {

// The pages of the tutorials.
class TutorialManager : public ContentService {
public:
    using ContentService::ContentService;

    std::string GetTutorial(std::string_view key, std::string_view columnHeader) const {
        // Both arguments are string views, so swapping them would still compile: the column goes
        // first here, unlike in this method's own signature.
        return GetOrDefault(columnHeader, key, key);
    }
};

using TutorialManagerEvent = Engine::Event<TutorialManager>;

}  // namespace Orvik::Localization
