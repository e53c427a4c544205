#pragma once

#include <string>
#include <string_view>
#include <vector>

// The string that a layout gives each cell: pieces joined by '#', such as "card30#dialogue7#Reveal#tutorial6".
// docs/content.md explains the forms.
namespace CardTypeString {

inline constexpr char Separator = '#';
inline constexpr std::string_view DeckIdPrefix = "card";
inline constexpr std::string_view DialoguePrefix = "dialogue";
inline constexpr std::string_view TutorialPrefix = "tutorial";
inline constexpr std::string_view Reveal = "Reveal";
inline constexpr std::string_view Hidden = "Hidden";
inline constexpr std::string_view Mutable = "Mutable";
inline constexpr std::string_view Generated = "Generated";

// Empty pieces are kept, so there is always at least one.
std::vector<std::string> Split(std::string_view cardType);
std::string FirstPiece(std::string_view cardType);
bool Mentions(std::string_view text, std::string_view tag);

}  // namespace CardTypeString
