#include "Engine/Data/Document.h"

#include <fmt/core.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <algorithm>
#include <istream>
#include <map>
#include <streambuf>
#include <unordered_set>

#include "Engine/Core/Errors.h"

namespace Engine {
namespace {

// Far beyond any real file; they bound what a damaged one costs in stack, memory and time.
constexpr std::size_t MaxDepth = 100;
// Counted as the nodes and the bytes of their texts, copies made by aliases included; no real file needs 100 KiB.
constexpr std::size_t MaxTreeBytes = std::size_t{16} << 20;
// The parser reads a list or map in brackets whole before it hands on any of it, at some hundred bytes of memory for
// each byte of text. A real one is a board's cells, a few KiB.
constexpr std::size_t MaxFlowBytes = std::size_t{64} << 10;

// Lets the parser read the text where it lies rather than from a copy.
class TextBuffer final : public std::streambuf {
public:
    explicit TextBuffer(const std::string& text) {
        // The get area is only read.
        char* const begin = const_cast<char*>(text.data());
        setg(begin, begin, begin + text.size());
    }
};

// Measures, before the parser sees the text, how deep its lists and maps in brackets nest and how long each is. It
// knows quotes, comments and block scalars well enough for real files, and where it errs it sees brackets that plain
// text holds, which only matters to a file past the bounds anyway.
class FlowScan {
public:
    explicit FlowScan(std::string_view text) : text(text) {}

    // The offset of the first bracket beyond the bounds, and what is wrong with it; npos when there is none.
    std::pair<std::size_t, const char*> FirstProblem() {
        while (at < text.size()) {
            if (const char* problem = Step()) return {problemAt, problem};
        }
        if (depth > 0 && text.size() - flowStart > MaxFlowBytes) return {flowStart, LongFlow};
        return {std::string_view::npos, nullptr};
    }

private:
    static constexpr const char* DeepFlow = "the lists and maps nest more than 100 deep";
    static constexpr const char* LongFlow = "a list or map in brackets is longer than 64 KiB";

    static bool IsBlank(char character) { return character == ' ' || character == '\t'; }
    static bool IsBreak(char character) { return character == '\n' || character == '\r'; }
    static bool IsFlowIndicator(char character) { return std::string_view(",[]{}").find(character) != npos; }
    bool EndsWord(std::size_t offset) const {
        return offset >= text.size() || IsBlank(text[offset]) || IsBreak(text[offset]) ||
               (depth > 0 && IsFlowIndicator(text[offset]));
    }

    const char* Step() {
        const char character = text[at];
        if (IsBreak(character)) {
            ++at;
            lineIndent = 0;
            isInIndent = isAfterBlank = true;
            if (depth == 0) isAtValue = true;
            return nullptr;
        }
        if (IsBlank(character)) {
            if (isInIndent && character == ' ') ++lineIndent;
            ++at;
            isAfterBlank = true;
            return nullptr;
        }
        const bool isLineStart = isInIndent && lineIndent == 0;
        isInIndent = false;
        if (character == '#' && isAfterBlank) {
            SkipLine();
            return nullptr;
        }
        isAfterBlank = false;
        if (isAtValue && (character == '"' || character == '\'')) {
            SkipQuoted(character);
            isAtValue = false;
            return nullptr;
        }
        if (isAtValue && (character == '&' || character == '!')) {
            while (!EndsWord(++at)) {
            }
            return nullptr;
        }
        if ((character == '[' || character == '{') && (depth > 0 || isAtValue)) {
            if (depth == 0) flowStart = at;
            problemAt = at++;
            return ++depth > MaxDepth ? DeepFlow : nullptr;
        }
        if (depth > 0) return StepInFlow(character);

        if (isLineStart && (text.substr(at).starts_with("---") || text.substr(at).starts_with("...")) &&
            EndsWord(at + 3)) {
            at += 3;
        } else if (isAtValue && (character == '|' || character == '>')) {
            SkipBlockScalar();
        } else if ((character == '-' || character == '?' || character == ':') && EndsWord(at + 1)) {
            // A value can follow the indicator of an item or of a key, and only a plain text can hold one otherwise.
            isAtValue = isAtValue || character == ':';
            ++at;
        } else {
            isAtValue = false;
            ++at;
        }
        return nullptr;
    }

    const char* StepInFlow(char character) {
        ++at;
        if (character == ']' || character == '}') {
            isAtValue = false;
            if (--depth == 0 && at - flowStart > MaxFlowBytes) {
                problemAt = flowStart;
                return LongFlow;
            }
        } else {
            isAtValue = character == ',' || character == ':' || character == '?';
        }
        return nullptr;
    }

    void SkipLine() {
        while (at < text.size() && !IsBreak(text[at])) ++at;
    }

    // Up to the closing quote, or to the end of the text, which the parser will then refuse.
    void SkipQuoted(char quote) {
        for (++at; at < text.size(); ++at) {
            if (quote == '"' && text[at] == '\\') {
                ++at;
            } else if (text[at] == quote) {
                if (quote == '\'' && at + 1 < text.size() && text[at + 1] == '\'') {
                    ++at;
                    continue;
                }
                ++at;
                return;
            }
        }
    }

    // The rest of the line, then every line that is blank or more indented than the one with the indicator.
    void SkipBlockScalar() {
        const std::size_t indent = lineIndent;
        SkipLine();
        while (at < text.size()) {
            std::size_t next = at;
            if (text.substr(next).starts_with("\r\n")) ++next;
            std::size_t spaces = 0;
            while (++next < text.size() && text[next] == ' ') ++spaces;
            if (next < text.size() && !IsBreak(text[next]) && spaces <= indent) return;
            at = next;
            SkipLine();
        }
    }

    static constexpr std::size_t npos = std::string_view::npos;

    std::string_view text;
    std::size_t at = 0;
    std::size_t depth = 0;
    std::size_t flowStart = 0;
    std::size_t problemAt = 0;
    std::size_t lineIndent = 0;
    bool isInIndent = true;
    bool isAfterBlank = true;
    // Where a value may begin, and with it a list or map in brackets or a quoted text.
    bool isAtValue = true;
};

// Builds the tree from the parser's events, which is several times faster than the library's own nodes.
class NodeBuilder final : public YAML::EventHandler {
public:
    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        Open(mark, Node::Kind::Nothing, anchor);
        Close();
    }
    void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor, const std::string& text) override {
        Node& node = Open(mark, Node::Kind::Scalar, anchor);
        Spend(mark, text.size());
        node.text = text;
        Close();
    }
    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        const auto found = anchors.find(anchor);
        if (found == anchors.end()) throw YAML::ParserException(mark, "an alias cannot stand inside its own anchor");
        // Before the copy is made.
        Spend(mark, found->second.bytes);
        Open(mark, Node::Kind::Nothing, YAML::NullAnchor) = found->second.node;
        Close();
    }
    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        Open(mark, Node::Kind::List, anchor);
    }
    void OnSequenceEnd() override { Close(); }
    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        Open(mark, Node::Kind::Map, anchor);
    }
    void OnMapEnd() override { Close(); }

    Node root;

private:
    struct OpenNode {
        Node node;
        YAML::Mark mark;
        YAML::anchor_t anchor;
        std::size_t spentBefore;
        // In a map: the last item has its key and waits for its value.
        bool awaitsValue = false;
        // In a map: the keys so far, so that a repeated one is found at once however many there are.
        std::unordered_set<std::string> keys;
    };

    struct Anchored {
        Node node;
        // What each copy costs.
        std::size_t bytes;
    };

    void Spend(const YAML::Mark& mark, std::size_t bytes) {
        spent += bytes;
        if (spent > MaxTreeBytes) throw YAML::ParserException(mark, "the file is too large");
    }

    Node& Open(const YAML::Mark& mark, Node::Kind kind, YAML::anchor_t anchor) {
        if (open.size() >= MaxDepth) throw YAML::ParserException(mark, "the lists and maps nest more than 100 deep");
        const std::size_t spentBefore = spent;
        Spend(mark, sizeof(Node));
        Node node;
        node.kind = kind;
        node.line = mark.line + 1;
        return open.emplace_back(OpenNode{std::move(node), mark, anchor, spentBefore}).node;
    }

    void Close() {
        OpenNode closed = std::move(open.back());
        open.pop_back();
        if (closed.anchor != YAML::NullAnchor) {
            const std::size_t bytes = spent - closed.spentBefore;
            Spend(closed.mark, bytes);
            anchors[closed.anchor] = {closed.node, bytes};
        }
        if (open.empty()) {
            root = std::move(closed.node);
        } else if (open.back().node.kind == Node::Kind::List) {
            open.back().node.items.push_back(std::move(closed.node));
        } else {
            AddToMap(open.back(), std::move(closed.node), closed.mark);
        }
    }

    void AddToMap(OpenNode& map, Node node, const YAML::Mark& mark) {
        if (map.awaitsValue) {
            // The value takes the place of its key.
            spent -= sizeof(Node);
            Node& entry = map.node.items.back();
            node.key = std::move(entry.key);
            node.line = entry.line;
            entry = std::move(node);
        } else {
            if (node.kind != Node::Kind::Scalar) throw YAML::ParserException(mark, "expected a name as the key");
            if (!map.keys.insert(node.text).second)
                throw YAML::ParserException(mark, "the key " + node.text + " is repeated");
            node.key = std::move(node.text);
            map.node.items.push_back(std::move(node));
        }
        map.awaitsValue = !map.awaitsValue;
    }

    std::vector<OpenNode> open;
    std::map<YAML::anchor_t, Anchored> anchors;
    std::size_t spent = 0;
};

}  // namespace

const Node* Node::Find(std::string_view itemKey) const {
    if (kind != Kind::Map) return nullptr;
    const auto found = std::ranges::find(items, itemKey, &Node::key);
    return found == items.end() ? nullptr : &*found;
}

Document Document::Parse(std::string path, const std::string& text) {
    if (text.size() > MaxBytes)
        throw LocatedContentError(fmt::format("{}: the file is larger than {} bytes", path, MaxBytes));
    if (const auto [offset, problem] = FlowScan(text).FirstProblem(); problem) {
        const auto line = std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), '\n') + 1;
        throw LocatedContentError(fmt::format("{}:{}: {}", path, line, problem));
    }
    NodeBuilder builder;
    try {
        TextBuffer buffer(text);
        std::istream stream(&buffer);
        YAML::Parser(stream).HandleNextDocument(builder);
    } catch (const YAML::Exception& error) {
        throw LocatedContentError(fmt::format("{}:{}: {}", path, error.mark.line + 1, error.msg));
    }
    return {std::move(path), std::move(builder.root)};
}

}  // namespace Engine
