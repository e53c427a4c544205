/*
 * Cuts cell strings at '#' and searches them for tags.
 */
#include "Scripts/Card/CardTypeString.h"

#include "Engine/Unicode/Unicode.h"

namespace CardTypeString {

std::vector<std::string> Split(std::string_view cardType) {
    return Engine::Unicode::Split(cardType, Separator);
}

std::string FirstPiece(std::string_view cardType) {
    // Without a separator find gives npos, so the whole string is the first piece.
    return std::string(cardType.substr(0, cardType.find(Separator)));
}

// Matches inside a piece too: "card3" is found in "card30#Reveal".
bool Mentions(std::string_view text, std::string_view tag) {
    return text.find(tag) != std::string_view::npos;
}

}  // namespace CardTypeString
