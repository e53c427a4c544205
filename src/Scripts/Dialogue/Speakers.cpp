/*
 * Compares names through the Unicode helpers, so that "Narrator" and "NARRATORE" both count as the
 * narrator.
 */
#include "Scripts/Dialogue/Speakers.h"

#include "Engine/Unicode/Unicode.h"

using namespace Engine::Unicode;

bool Speakers::IsNarratorCharacter(std::string_view character) {
    return EqualsIgnoringCase(character, "narrator") || EqualsIgnoringCase(character, "narratore");
}

bool Speakers::IsRedCharacter(std::string_view character) {
    return EqualsIgnoringCase(character, "red");
}

bool Speakers::AreSame(std::string_view a, std::string_view b) {
    // Both sides are trimmed here, so " Red " and "red" are the same.
    return EqualsIgnoringCase(Trimmed(a), Trimmed(b));
}
