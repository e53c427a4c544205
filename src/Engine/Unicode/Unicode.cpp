/*
 * Works on UTF-8 text without ever splitting it blindly: it trims, changes case, cuts, decodes and
 * escapes. Small steps read single code points in place with ICU's macros, while case and length
 * go through a UTF-16 copy. Case mapping uses the root locale, so results do not vary with the
 * device's language.
 */
#include "Engine/Unicode/Unicode.h"

#include <fmt/core.h>
#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <memory>

namespace Engine::Unicode {
namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view LittleEndianMark = "\xFF\xFE";
constexpr std::string_view BigEndianMark = "\xFE\xFF";
// The length is given because the literal would otherwise end at its first zero byte.
constexpr std::string_view LittleEndianMarkOfUtf32 = std::string_view("\xFF\xFE\0\0", 4);
constexpr std::string_view ReplacementCharacter = "\xEF\xBF\xBD";
// Enough of what follows a place to tell whether a character ends there.
constexpr std::size_t CharacterLookahead = 8 * U8_MAX_LENGTH;
constexpr std::string_view UnreservedInUris = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";

struct CodePoint {
    // Negative for an invalid sequence.
    UChar32 value = 0;
    std::size_t bytes = 0;
};

// These two need a text that is not empty.
CodePoint First(std::string_view text) {
    CodePoint first;
    // The macro advances first.bytes as its index, so it ends as the length: 2 for "é".
    U8_NEXT(text.data(), first.bytes, text.size(), first.value);
    return first;
}

CodePoint Last(std::string_view text) {
    // No code point is longer than U8_MAX_LENGTH, so the tail is enough, and its small size fits
    // the 32-bit index.
    const std::string_view tail = text.substr(text.size() - std::min<std::size_t>(text.size(), U8_MAX_LENGTH));
    auto start = static_cast<int32_t>(tail.size());
    UChar32 value = 0;
    U8_PREV(tail.data(), 0, start, value);
    return {value, tail.size() - static_cast<std::size_t>(start)};
}

icu::UnicodeString Decode(std::string_view text) {
    return icu::UnicodeString::fromUTF8(text);
}

std::string Encode(const icu::UnicodeString& text) {
    std::string encoded;
    text.toUTF8String(encoded);
    return encoded;
}

std::string FromUtf16(std::string_view bytes, bool isBigEndian) {
    // The division leaves out an odd last byte: 5 bytes give 2 units, and the fifth becomes a
    // replacement character below.
    std::u16string units(bytes.size() / 2, u'\0');
    for (std::size_t unit = 0; unit < units.size(); ++unit) {
        const auto first = static_cast<unsigned char>(bytes[2 * unit]);
        const auto second = static_cast<unsigned char>(bytes[2 * unit + 1]);
        // The bytes 41 00 give 0x0041, "A", in little-endian order and 0x4100 in big-endian order.
        units[unit] = static_cast<char16_t>(isBigEndian ? first << 8 | second : second << 8 | first);
    }
    // ICU writes U+FFFD for an unpaired surrogate.
    std::string text = Encode(icu::UnicodeString(false, units.data(), static_cast<int32_t>(units.size())));
    if (bytes.size() % 2 != 0) text.append(ReplacementCharacter);
    return text;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    pieces.reserve(static_cast<std::size_t>(std::ranges::count(text, separator)) + 1);
    for (;;) {
        const std::size_t end = text.find(separator);
        // At the last piece, end is npos and substr takes the rest. "a,,b" gives "a", "" and "b";
        // an empty text gives one empty piece.
        pieces.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos) return pieces;
        text.remove_prefix(end + 1);
    }
}

std::string Trim(std::string_view text) {
    return std::string(Trimmed(text));
}

// An invalid sequence has a negative value, which is no white space, so trimming stops there and
// keeps it.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && u_isUWhiteSpace(First(text).value)) text.remove_prefix(First(text).bytes);
    while (!text.empty() && u_isUWhiteSpace(Last(text).value)) text.remove_suffix(Last(text).bytes);
    return text;
}

std::string ToLower(std::string_view text) {
    return Encode(Decode(text).toLower(icu::Locale::getRoot()));
}

std::string ToUpper(std::string_view text) {
    return Encode(Decode(text).toUpper(icu::Locale::getRoot()));
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // Full case folding may change lengths, so "Straße" equals "STRASSE"; comparing byte counts
    // first would be wrong.
    return Decode(a).caseCompare(Decode(b), U_FOLD_CASE_DEFAULT) == 0;
}

std::string_view FirstCharacter(std::string_view text) {
    return text.empty() ? text : text.substr(0, First(text).bytes);
}

int Utf16Length(std::string_view text) {
    return Decode(text).length();
}

std::size_t WholeCharactersWithin(std::string_view text, std::size_t limit) {
    if (text.size() <= limit) return text.size();
    // Whether a character ends at the limit depends on what follows it, so the window reaches past
    // the limit, yet a long text is not scanned whole.
    const std::string_view window = text.substr(0, limit + CharacterLookahead);
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::BreakIterator> characters(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    UText* source = utext_openUTF8(nullptr, window.data(), static_cast<int64_t>(window.size()), &status);
    std::int32_t end = 0;
    if (U_SUCCESS(status)) {
        characters->setText(source, status);
        // Over a UTF-8 UText, the iterator's positions are byte offsets, so the limit can be
        // passed as it is.
        const auto place = static_cast<std::int32_t>(limit);
        end = characters->isBoundary(place) ? place : characters->preceding(place);
    }
    utext_close(source);
    // The end is 0 or negative when the first character alone exceeds the limit; then, as when ICU
    // fails, the cut falls between code points.
    if (U_SUCCESS(status) && end > 0) return static_cast<std::size_t>(end);
    // Step back over the continuation bytes of one code point at most; more of them are no code point anyway.
    std::size_t cut = limit;
    while (cut + U8_MAX_LENGTH > limit + 1 && cut > 0 && U8_IS_TRAIL(static_cast<std::uint8_t>(text[cut]))) --cut;
    // If "é" fills bytes 9 and 10, a limit of 10 steps back to 9. The result is 0 when the first
    // code point is longer than the limit, so a caller that cuts in a loop must expect no
    // progress. If three steps back still meet a continuation byte, the limit stands.
    return U8_IS_TRAIL(static_cast<std::uint8_t>(text[cut])) ? limit : cut;
}

std::string ToUtf8(std::string bytes) {
    const std::string_view text = bytes;
    // Must come before the UTF-16 test, because this mark begins with the little-endian mark of
    // UTF-16.
    if (text.starts_with(LittleEndianMarkOfUtf32)) return bytes;
    if (text.starts_with(LittleEndianMark)) return FromUtf16(text.substr(LittleEndianMark.size()), false);
    if (text.starts_with(BigEndianMark)) return FromUtf16(text.substr(BigEndianMark.size()), true);
    // The view looks into these bytes, so it must not be used after the erase.
    if (text.starts_with(ByteOrderMark)) bytes.erase(0, ByteOrderMark.size());
    return bytes;
}

Sequence FirstSequence(std::string_view text) {
    const CodePoint first = First(text);
    return {first.bytes, first.value >= 0};
}

std::string EscapeUri(std::string_view text) {
    std::string escaped;
    for (const char byte : text) {
        // Goes byte by byte, so a code point beyond ASCII becomes several escapes: "é" gives
        // %C3%A9.
        if (UnreservedInUris.find(byte) != std::string_view::npos) {
            escaped += byte;
        } else {
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
        }
    }
    return escaped;
}

}  // namespace Engine::Unicode
