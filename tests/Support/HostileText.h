#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <utility>

inline constexpr std::size_t KiB = 1024;
inline constexpr std::size_t MiB = 1024 * KiB;

// The part so many times over, as a file written to break the game holds it.
inline std::string Repeated(std::string_view part, std::size_t times) {
    std::string text;
    text.reserve(part.size() * times);
    for (std::size_t time = 0; time < times; ++time) text += part;
    return text;
}

// A YAML file of this size at most, of runs of the pieces that the parser's tokens are made of, brackets, keys,
// anchors, tags, quotes, comments and ends of documents, behind texts that go on over lines: a file that hides its
// brackets wherever it can.
inline std::string HostileYaml(unsigned seed, std::size_t bytes) {
    static constexpr std::string_view Pieces[] = {
        "{a,",     "[a,",     "a,",   "&a ", "*a ",    "!t ",     "\"\",",      "'',",           "? ,",
        "a: ,",    "[",       "{",    "]",   "}",      "\n",      "\n  ",       " #c\n",         "...\n",
        "---\n",   "%X y\n",  "- ",   "x\n", "&a x\n", "- [",     "- {",        "a #\n",         " b #\n",
        "? ",      ": ",      "a:b,", "*a,", "&a [",   "|\n x\n", "&a |\n x\n", "\"goes on\n  ", "{see the note\n",
        "{a: b, ", "[a, b], "};
    std::mt19937 dice(seed);
    std::string text;
    while (true) {
        const std::string_view piece = Pieces[dice() % std::size(Pieces)];
        const std::size_t most = dice() % 4 == 0 ? 300'000 : 200;
        const std::size_t times = std::min<std::size_t>(1 + dice() % most, (bytes - text.size()) / piece.size());
        if (times == 0) return text;
        text += Repeated(piece, times);
    }
}

// The code points of a text in UTF-8, which must be valid.
inline std::u32string CodePointsOf(std::string_view text) {
    std::u32string points;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t point = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t next = 1; next < length; ++next) point = point << 6 | (text[at + next] & 0x3F);
        points.push_back(point);
        at += length;
    }
    return points;
}

// A text as a spreadsheet saves it as "Unicode text": in UTF-16, behind its byte-order mark.
inline std::string Utf16Of(std::string_view text, bool isBigEndian) {
    std::string bytes;
    const auto put = [&](char32_t unit) {
        const char high = static_cast<char>(unit >> 8);
        const char low = static_cast<char>(unit & 0xFF);
        bytes += isBigEndian ? std::string{high, low} : std::string{low, high};
    };
    put(0xFEFF);
    for (const char32_t point : CodePointsOf(text)) {
        if (point < 0x10000) {
            put(point);
        } else {
            put(0xD800 + ((point - 0x10000) >> 10));
            put(0xDC00 + ((point - 0x10000) & 0x3FF));
        }
    }
    return bytes;
}

// A text as a spreadsheet exports it in Windows-1252: a byte for each letter of Latin-1, the ellipsis, the curly
// apostrophe and quotes in their places, and a question mark for the rest.
inline std::string Windows1252Of(std::string_view text) {
    static constexpr std::pair<char32_t, char> Punctuation[] = {
        {U'\u2026', '\x85'}, {U'\u2019', '\x92'}, {U'\u201C', '\x93'}, {U'\u201D', '\x94'}};
    std::string bytes;
    for (const char32_t point : CodePointsOf(text)) {
        const auto* const found = std::ranges::find(Punctuation, point, &std::pair<char32_t, char>::first);
        if (found != std::end(Punctuation)) {
            bytes += found->second;
        } else {
            bytes += point < 0x100 ? static_cast<char>(point) : '?';
        }
    }
    return bytes;
}
