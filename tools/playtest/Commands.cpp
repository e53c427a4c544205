/*
 * Turns one line of text into one call on the drivers, and the outcome into one JSON object.
 * RunCommand wraps the line in Words; Run takes the command's name from it and then the arguments
 * which that command needs. Queries return the members to report, and commands that only act
 * return none. Bad words, failed lookups and refusals arrive as exceptions, which RunCommand turns
 * into an answer with ok false and the message.
 */
#include "playtest/Commands.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "Engine/Math/Numbers.h"
#include "playtest/ChapterDriver.h"
#include "playtest/Driver.h"
#include "playtest/Json.h"

namespace Playtest {
namespace {

constexpr std::string_view Blanks = " \t\r";

// The words of a command, taken from the left.
class Words {
public:
    // Trailing blanks go first, so a rest that is not empty is sure to hold a word, which Take
    // relies on. In a line of nothing but blanks find_last_not_of gives npos, npos + 1 wraps to 0,
    // and rest is empty.
    explicit Words(std::string_view line) : rest(line.substr(0, line.find_last_not_of(Blanks) + 1)) {}

    std::string_view Word(std::string_view expected) { return Take(expected, Blanks); }
    // All that is left, with the blanks inside it.
    std::string Rest(std::string_view expected) { return std::string(Take(expected, {})); }
    float Number() { return Parsed("a number", Engine::ParseFloat); }
    int Integer() { return Parsed("an integer", Engine::ParseInt); }
    // Braces evaluate their elements from left to right, so x is read before y. Arguments in the
    // parentheses of a call would have no such fixed order.
    Engine::Vec2 Point() { return {Number(), Number()}; }

    // Hands on the last argument once it is sure to be the last, so that a command that is too long does nothing.
    template <class T>
    T Last(T argument) const {
        if (!rest.empty()) throw std::invalid_argument(fmt::format("too many arguments:{}", rest));
        return argument;
    }

private:
    // Skips blanks, then cuts at the first character of ends; when ends is empty nothing is found
    // and the word is all that is left. From "tap-card 2 3" the first Word leaves " 2 3", the row
    // leaves " 3", and the column leaves nothing, which Last accepts.
    std::string_view Take(std::string_view expected, std::string_view ends) {
        if (rest.empty()) throw std::invalid_argument(fmt::format("expected {}", expected));
        rest.remove_prefix(rest.find_first_not_of(Blanks));
        const std::string_view word = rest.substr(0, rest.find_first_of(ends));
        rest.remove_prefix(word.size());
        return word;
    }

    template <class T>
    T Parsed(std::string_view expected, std::optional<T> (*parse)(std::string_view)) {
        const std::string_view word = Word(expected);
        if (const auto value = parse(word)) return *value;
        throw std::invalid_argument(fmt::format("expected {}, not {}", expected, word));
    }

    std::string_view rest;
};

Json ListOf(const std::vector<std::string>& texts) {
    return Json::List({texts.begin(), texts.end()});
}

Json::Members Describe(const State& state, int errorCount) {
    std::vector<Json> buttons;
    for (const auto& [name, center] : state.buttons) {
        buttons.push_back(Json::Object({{"name", name}, {"x", std::round(center.x)}, {"y", std::round(center.y)}}));
    }
    return {{"time", state.time},           {"scenes", ListOf(state.scenes)},   {"errors", errorCount},
            {"texts", ListOf(state.texts)}, {"clipped", ListOf(state.clipped)}, {"buttons", Json::List(buttons)}};
}

Json::Members Describe(const ChapterState& state) {
    // Bound by position, so the names must follow the order of the fields in PlayerState.
    const auto& [ps, pf, c, f, t, row, column] = state.player;
    const Json player =
        Json::Object({{"ps", ps}, {"pf", pf}, {"c", c}, {"f", f}, {"t", t}, {"row", row}, {"column", column}});
    std::vector<Json> cards;
    for (const CardState& card : state.cards) {
        // A card without strength still has the member, as null. Both branches are made Json there
        // because the conditional needs one common type.
        cards.push_back(Json::Object({{"row", card.row},
                                      {"column", card.column},
                                      {"type", card.type},
                                      {"active", card.active},
                                      {"clickable", card.clickable},
                                      {"revealed", card.revealed},
                                      {"visited", card.visited},
                                      {"strength", card.strength ? Json(*card.strength) : Json(Value())},
                                      {"onScreen", card.onScreen}}));
    }
    return {{"player", player}, {"boardTaps", state.boardTaps}, {"cards", Json::List(cards)}};
}

Json::Members Describe(const BenchResult& result) {
    return {{"frame_ms_p50", result.medianFrameMs},
            {"frame_ms_p99", result.slowFrameMs},
            {"logic_ms_p50", result.medianLogicMs},
            {"draw_calls", result.drawCalls}};
}

Json::Members Run(Words words, int errorCount) {
    const std::string_view command = words.Word("a command");
    if (command == "get") return {{"value", Get(words.Rest("Class.field"))}};
    if (command == "setting") return {{"value", Setting(words.Rest("a key"))}};
    if (command == "state") {
        Json::Members members = Describe(words.Last(GetState()), errorCount);
        // The chapter's members join the same flat object. Outside a chapter they are absent, not
        // null.
        if (const auto chapter = GetChapterState()) std::ranges::move(Describe(*chapter), std::back_inserter(members));
        return members;
    }
    if (command == "bench") return Describe(Bench(words.Last(words.Integer())));

    if (command == "wait") {
        Wait(words.Last(words.Number()));
    } else if (command == "tap") {
        Tap(words.Rest("Class.field"));
    } else if (command == "tap-card") {
        // Read in a statement of its own, so that the row leaves the line before the column does.
        const int row = words.Integer();
        TapCard(row, words.Last(words.Integer()));
    } else if (command == "tap-at") {
        TapAt(words.Last(words.Point()));
    } else if (command == "drag") {
        const Engine::Vec2 from = words.Point();
        const Engine::Vec2 to = words.Point();
        Drag(from, to, words.Last(words.Number()));
    } else if (command == "shot") {
        Shot(words.Rest("a file"));
    } else {
        throw std::invalid_argument(fmt::format("there is no command {}", command));
    }
    return {};
}

}  // namespace

Answer RunCommand(std::string_view line, int errorCount) {
    try {
        Json::Members members = Run(Words(line), errorCount);
        // Run leaves ok to this place. A finished "wait 1" thus answers with ok alone, and
        // "setting" with a key that is not stored answers ok true and value null.
        members.emplace(members.begin(), "ok", true);
        return {true, Json::Object(members).Text()};
    } catch (const std::exception& error) {
        // A failure part of the way through, such as in a long wait, does not undo the frames that
        // have already run.
        return {false, Json::Object({{"ok", false}, {"error", std::string(error.what())}}).Text()};
    }
}

}  // namespace Playtest
