#include "Engine/Data/Document.h"

#include <fmt/core.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <unordered_set>

#include "Engine/Core/Errors.h"

namespace Engine {
namespace {

// Far beyond any real file; they keep a damaged one from exhausting the stack or the memory.
constexpr std::size_t MaxDepth = 100;
constexpr std::size_t MaxNodes = 500'000;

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
        Open(mark, Node::Kind::Scalar, anchor).text = text;
        Close();
    }
    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        const auto found = anchors.find(anchor);
        if (found == anchors.end()) throw YAML::ParserException(mark, "an alias cannot stand inside its own anchor");
        nodeCount += found->second.nodeCount;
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
        std::size_t nodesBefore;
        // In a map: the last item has its key and waits for its value.
        bool awaitsValue = false;
        // In a map: the keys so far, so that a repeated one is found at once however many there are.
        std::unordered_set<std::string> keys;
    };

    struct Anchored {
        Node node;
        std::size_t nodeCount;
    };

    Node& Open(const YAML::Mark& mark, Node::Kind kind, YAML::anchor_t anchor) {
        if (open.size() >= MaxDepth || nodeCount >= MaxNodes)
            throw YAML::ParserException(mark, "the file is too large");
        Node node;
        node.kind = kind;
        node.line = mark.line + 1;
        return open.emplace_back(OpenNode{std::move(node), mark, anchor, nodeCount++}).node;
    }

    void Close() {
        OpenNode closed = std::move(open.back());
        open.pop_back();
        if (closed.anchor != YAML::NullAnchor) anchors[closed.anchor] = {closed.node, nodeCount - closed.nodesBefore};
        if (open.empty()) {
            root = std::move(closed.node);
        } else if (open.back().node.kind == Node::Kind::List) {
            open.back().node.items.push_back(std::move(closed.node));
        } else {
            AddToMap(open.back(), std::move(closed.node), closed.mark);
        }
    }

    static void AddToMap(OpenNode& map, Node node, const YAML::Mark& mark) {
        if (map.awaitsValue) {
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
    std::size_t nodeCount = 0;
};

}  // namespace

const Node* Node::Find(std::string_view itemKey) const {
    if (kind != Kind::Map) return nullptr;
    const auto found = std::ranges::find(items, itemKey, &Node::key);
    return found == items.end() ? nullptr : &*found;
}

Document Document::Parse(std::string path, const std::string& text) {
    NodeBuilder builder;
    try {
        std::istringstream stream(text);
        YAML::Parser(stream).HandleNextDocument(builder);
    } catch (const YAML::Exception& error) {
        throw LocatedContentError(fmt::format("{}:{}: {}", path, error.mark.line + 1, error.msg));
    }
    return {std::move(path), std::move(builder.root)};
}

}  // namespace Engine
