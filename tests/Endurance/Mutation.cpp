/*
 * Damages a text by small random edits: numbers, words, lines and bytes are replaced, dropped,
 * copied, cut off or repeated. Each edit first picks its candidates from the text as it then
 * stands, and one roll from 1 to 100 decides which of them is used and how. The dice passed in are
 * the only source of chance.
 */
#include "Endurance/Mutation.h"

#include <array>
#include <string_view>

#include "Endurance/Dice.h"

using namespace std::string_view_literals;

namespace {

constexpr std::string_view Digits = "0123456789.";
constexpr std::string_view WordLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_/$.";

constexpr std::array OddNumbers{"0",    "0",    "-1",    "1",      "2",    "99",         "100000",      "1e-30",
                                "1e30", "3e38", "-3e38", "0.0001", ".nan", "2147483647", "-2147483648", "99999999999"};
// As string views, these keep their full length: the one with the zero byte would be empty as a
// plain C string.
constexpr std::array OddWords{""sv,           "~"sv,         "[]"sv,      "{}"sv,        "true"sv,
                              "false"sv,      "."sv,         ".."sv,      "*"sv,         "&a [*a]"sv,
                              "#"sv,          "\""sv,        "\t"sv,      "\r\n"sv,      "\0"sv,
                              "{0"sv,         "{9}"sv,       "<b>"sv,     "\xFF\xC3"sv,  "\xF0\x9F\x90\xBA"sv,
                              "../../x"sv,    "Hidden"sv,    "Mutable"sv, "Generated"sv, "card99"sv,
                              "dialogue99"sv, "tutorial99"sv};

struct Span {
    std::size_t start = 0;
    std::size_t length = 0;
};

// A run of these letters; empty when the text has none.
Span AnyRunOf(std::string_view letters, const std::string& text, Dice& dice) {
    std::size_t inside = text.find_first_of(letters, dice.Below(text.size()));
    if (inside == std::string::npos) inside = text.find_first_of(letters);
    if (inside == std::string::npos) return {};
    // When the run opens the text, nothing is found before it, and npos + 1 wraps round to 0. In
    // "a: 12", a hit at index 4 gives start 3 and length 2.
    const std::size_t start = text.find_last_not_of(letters, inside) + 1;
    return {start, std::min(text.find_first_not_of(letters, inside), text.size()) - start};
}

// With its end.
Span AnyLine(const std::string& text, Dice& dice) {
    const std::size_t end = std::min(text.find('\n', dice.Below(text.size())), text.size() - 1);
    // The search begins before the line's own line feed, or it would find that one. In "a\nb\n", a
    // pick at index 2 gives end 3, start 2 and length 2. An end of 0 has nothing before it to
    // search.
    const std::size_t start = end == 0 ? 0 : text.rfind('\n', end - 1) + 1;
    return {start, end + 1 - start};
}

void MutateOnce(std::string& text, Dice& dice) {
    const auto copyOf = [&](Span span) { return text.substr(span.start, span.length); };
    const auto put = [&](Span span, std::string_view with) { text.replace(span.start, span.length, with); };
    const Span word = AnyRunOf(WordLetters, text, dice);
    const Span number = AnyRunOf(Digits, text, dice);
    const Span line = AnyLine(text, dice);
    const Span byte{dice.Below(text.size()), 1};

    const int roll = dice.Between(1, 100);
    if (roll <= 35) {
        // Without any digit in the text the span is empty, and the odd number goes in at the very
        // start.
        put(number, dice.AnyOf(OddNumbers));
    } else if (roll <= 50) {
        put(word, copyOf(AnyRunOf(WordLetters, text, dice)));
    } else if (roll <= 62) {
        put(word, dice.AnyOf(OddWords));
    } else if (roll <= 80) {
        put(line, "");
    } else if (roll <= 86) {
        put({line.start, 0}, copyOf(AnyLine(text, dice)));
    } else if (roll <= 90) {
        put(byte, std::string(1, static_cast<char>(dice.Below(256))));
    } else if (roll <= 94) {
        put({byte.start, 0}, dice.AnyOf(OddWords));
    } else if (roll <= 97) {
        // Either cut may fall at 0 and leave nothing to pick from, so Mutate looks for an empty
        // text before each edit.
        text.resize(dice.OneIn(2) ? line.start : byte.start);
    } else {
        const std::string repeated = copyOf(dice.OneIn(2) ? word : byte);
        // The piece was copied beforehand, because each insertion shifts the text behind the word.
        for (int count = dice.Between(2, 500); count > 0; --count) put({word.start, 0}, repeated);
    }
}

}  // namespace

std::string Mutate(std::string text, Dice& dice) {
    for (int count = dice.OneIn(2) ? 1 : dice.Between(2, 3); count > 0 && !text.empty(); --count)
        MutateOnce(text, dice);
    return text;
}
