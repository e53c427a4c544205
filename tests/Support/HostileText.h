#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <random>
#include <string>
#include <string_view>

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
