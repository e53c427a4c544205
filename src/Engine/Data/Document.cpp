#include "Engine/Data/Document.h"

#include <fmt/core.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <algorithm>
#include <array>
#include <istream>
#include <map>
#include <streambuf>
#include <unordered_set>

#include "Engine/Core/Errors.h"
#include "Engine/Unicode/Unicode.h"

namespace Engine {
namespace {

// Far beyond any real file; they bound what a damaged one costs in stack, memory and time.
constexpr std::size_t MaxDepth = 100;
// Counted as the nodes and the bytes of their texts, copies made by aliases included; no real file needs 100 KiB.
constexpr std::size_t MaxTreeBytes = std::size_t{16} << 20;
// The parser hands a value on once it knows what the value is. Until then it holds what it has read beyond it, at up to
// four tokens, some 370 bytes, for each of the marks below, and 24 MiB at the bound: a list or map in brackets that is
// an item of a list or the whole file is read whole, since it may yet turn out to be a key. One that is a key's value
// is handed on item by item. A real one holds a few dozen marks.
constexpr std::size_t MaxMarksAhead = std::size_t{1} << 16;

bool IsBlank(char character) {
    return character == ' ' || character == '\t';
}
bool IsBreak(char character) {
    return character == '\n' || character == '\r';
}

// How many of the marks that the parser's tokens begin with stand at this offset: each indicator, a comment's "#", a
// "-" that begins an item, and the first character of a line. Plain, quoted and block texts hold them too, which only
// matters to one text of more than 65,536 of them: the dialogues' prose holds one in 64 bytes.
std::size_t MarksAt(std::string_view text, std::size_t at) {
    const char character = text[at];
    const char before = at == 0 ? '\n' : text[at - 1];
    const char after = at + 1 == text.size() ? '\n' : text[at + 1];
    static constexpr auto IsIndicator = [] {
        std::array<bool, 256> isIndicator{};
        for (const char indicator : std::string_view("[]{},:?&*!\"'"))
            isIndicator[static_cast<unsigned char>(indicator)] = true;
        return isIndicator;
    }();
    std::size_t marks = IsIndicator[static_cast<unsigned char>(character)];
    if (before == '\n' && !IsBlank(character) && !IsBreak(character)) ++marks;
    if (character == '#' && (IsBlank(before) || before == '\n')) ++marks;
    if (character == '-' && (IsBlank(after) || IsBreak(after))) ++marks;
    return marks;
}

// Lets the parser read the text where it lies rather than from a copy, a piece at a time, and refuses it the next piece
// while it holds more marks than the bound that it has read and not yet handed on: whatever a file hides its brackets
// behind, they cost no more than that.
class LookAheadBuffer final : public std::streambuf {
public:
    // The mark of the last value handed on: the parser holds nothing from before it.
    LookAheadBuffer(std::string_view text, const YAML::Mark& handedOn) : text(text), handedOn(handedOn) {
        // The get area is only read.
        char* const begin = const_cast<char*>(text.data());
        setg(begin, begin, begin);
    }

private:
    static constexpr std::size_t PieceBytes = 4096;

    int_type underflow() override {
        const std::size_t from = static_cast<std::size_t>(egptr() - eback());
        if (from == text.size()) return traits_type::eof();
        const std::size_t to = std::min(text.size(), from + PieceBytes);
        marksRead += CountMarks(from, to);
        const std::size_t handed = std::clamp(static_cast<std::size_t>(std::max(handedOn.pos, 0)), handedAt, from);
        marksHandedOn += CountMarks(handedAt, handed);
        handedAt = handed;
        if (marksRead - marksHandedOn > MaxMarksAhead) {
            throw YAML::ParserException(
                handedOn, fmt::format("more than {} brackets, commas, quotes and other marks must be read before the "
                                      "next value",
                                      MaxMarksAhead));
        }
        setg(eback(), eback() + from, eback() + to);
        return traits_type::to_int_type(*gptr());
    }

    std::size_t CountMarks(std::size_t from, std::size_t to) const {
        std::size_t marks = 0;
        for (std::size_t at = from; at < to; ++at) marks += MarksAt(text, at);
        return marks;
    }

    std::string_view text;
    const YAML::Mark& handedOn;
    // In the pieces handed to the parser, and before the last value that it handed on.
    std::size_t marksRead = 0;
    std::size_t handedAt = 0;
    std::size_t marksHandedOn = 0;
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
    // Where the last value begins.
    YAML::Mark handedOn;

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
        handedOn = mark;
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
    // Decoded here rather than by the parser, so that its marks are counted where it reads them, and a file in UTF-16
    // costs what its text does.
    const std::string decoded = Unicode::ToUtf8(text);
    if (decoded.size() > MaxBytes)
        throw LocatedContentError(fmt::format("{}: the file is larger than {} bytes in UTF-8", path, MaxBytes));
    // The parser reads a carriage return alone as no line end, so that the whole file would be its first line.
    if (decoded.find('\r') != std::string::npos && decoded.find('\n') == std::string::npos) {
        throw LocatedContentError(fmt::format("{} ends its lines in a carriage return alone, not in LF or CRLF", path));
    }
    NodeBuilder builder;
    try {
        LookAheadBuffer buffer(decoded, builder.handedOn);
        std::istream stream(&buffer);
        // What the buffer throws reaches the caller rather than ending the text.
        stream.exceptions(std::ios::badbit);
        YAML::Parser(stream).HandleNextDocument(builder);
    } catch (const YAML::Exception& error) {
        throw LocatedContentError(fmt::format("{}:{}: {}", path, error.mark.line + 1, error.msg));
    }
    return {std::move(path), std::move(builder.root)};
}

}  // namespace Engine
