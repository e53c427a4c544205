#pragma once

#include <string>
#include <string_view>
#include <vector>

// Texts are UTF-8 throughout. Nothing here depends on the user's culture.
namespace Engine::Unicode {

// Keeps empty pieces, so n separators give n + 1 of them. The separator is an ASCII character.
std::vector<std::string> Split(std::string_view text, char separator);

// Without the Unicode white space at both ends.
std::string Trim(std::string_view text);
// The same, as a view into `text`.
std::string_view Trimmed(std::string_view text);

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

// The first code point; empty for an empty text.
std::string_view FirstCharacter(std::string_view text);
// In 16-bit units: a code point beyond U+FFFF counts twice.
int Utf16Length(std::string_view text);
// The length of the longest start of `text` within `limit` bytes that ends between two characters as a reader sees
// them (grapheme clusters), so that no accent or half of a flag is left behind. When the first character alone is
// longer than that, as a letter under thousands of marks, the start ends between two code points.
std::size_t WholeCharactersWithin(std::string_view text, std::size_t limit);

// The text of a file in UTF-8. A file that begins with the byte-order mark of UTF-16, in either byte order, is decoded
// from it, each unpaired surrogate and a last odd byte as U+FFFD; a leading mark of UTF-8 is dropped. Anything else is
// taken for UTF-8 and kept as it is, a mark of UTF-32 too, so that it can be told from UTF-16 by what reads it.
std::string ToUtf8(std::string bytes);
// The bytes of the code point that begins a text that is not empty, and whether they are UTF-8. An invalid sequence
// takes at least one byte, and never an ASCII one after its first.
struct Sequence {
    std::size_t bytes = 0;
    bool isValid = false;
};
Sequence FirstSequence(std::string_view text);

// Percent-escapes every byte but the unreserved characters of RFC 3986, so the result is safe in any part of a URI.
std::string EscapeUri(std::string_view text);

}  // namespace Engine::Unicode
