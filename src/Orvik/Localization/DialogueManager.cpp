/*
 * Looks up a dialogue text in the Italian table, "text_it" for the column "text", and throws where
 * GetDialogue would return the key.
 */
#include "Orvik/Localization/DialogueManager.h"

#include <fmt/core.h>

#include <stdexcept>

namespace Orvik::Localization {

std::string DialogueManager::GetDialogueIT(OptionalText key, std::string_view columnHeader) const {
    // Must come first, since the message below dereferences the key.
    if (!key) throw std::invalid_argument("key is null");
    const std::string table = TableName(columnHeader, "it");
    const auto text = Find(table, key);
    if (!text) throw std::out_of_range(fmt::format("the dialogue table \"{}\" has no row \"{}\"", table, *key));
    return std::string(*text);
}

}  // namespace Orvik::Localization
