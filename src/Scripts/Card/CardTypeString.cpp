#include "Scripts/Card/CardTypeString.h"

namespace CardTypeString {

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces(1);
    for (const char letter : text) {
        if (letter == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += letter;
        }
    }
    return pieces;
}

std::string FirstPiece(std::string_view cardType) {
    return std::string(cardType.substr(0, cardType.find('#')));
}

bool Mentions(std::string_view text, std::string_view tag) {
    return text.find(tag) != std::string_view::npos;
}

}  // namespace CardTypeString
