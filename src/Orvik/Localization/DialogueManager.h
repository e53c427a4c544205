#pragma once

#include "Orvik/Localization/ContentService.h"

namespace Orvik::Localization {

// The lines of the dialogues.
class DialogueManager : public ContentService {
public:
    using ContentService::ContentService;

    std::string GetDialogue(std::string_view key, std::string_view columnHeader) const {
        return GetOrDefault(columnHeader, key, key);
    }
    // In Italian, whatever the current language. A missing row throws std::out_of_range.
    std::string GetDialogueIT(OptionalText key, std::string_view columnHeader) const;
};

using DialogueManagerEvent = Engine::Event<DialogueManager>;

}  // namespace Orvik::Localization
