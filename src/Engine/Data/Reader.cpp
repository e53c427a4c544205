/*
 * Walks a parsed document with small Reader values and turns a value of the wrong kind into a
 * LocatedContentError. A Reader holds plain pointers to its document, node, owner and scope, so
 * all of these must outlive it. For sets the owner and scope together, and At hands both on to the
 * readers of child values. FindObject starts at that owner, and asks the NameScope for steps that
 * begin with a dollar sign.
 */
#include "Engine/Data/Reader.h"

#include <fmt/format.h>

#include <algorithm>

#include "Engine/Core/Errors.h"
#include "Engine/Core/SceneObject.h"

namespace Engine {

// The field is cleared so that an error names the new owner without the key that led to it, until
// At meets a child with a key.
Reader Reader::For(SceneObject& object, const NameScope& scope) const {
    Reader reader = *this;
    reader.owner = &object;
    reader.names = &scope;
    reader.field = {};
    return reader;
}

Reader Reader::At(const Node& child) const {
    Reader reader = *this;
    reader.node = &child;
    // An element of a list has no key and keeps the field of its list, so an error in the third
    // element of `points` is still reported under `points`.
    if (!child.key.empty()) reader.field = child.key;
    return reader;
}

const std::string& Reader::Text(std::string_view expected) const {
    if (!IsScalar()) FailExpecting(expected);
    return node->text;
}

std::vector<Reader> Reader::Items() const {
    if (!IsList() && !IsNothing()) FailExpecting("a list");
    std::vector<Reader> items;
    for (const Node& item : node->items) items.push_back(At(item));
    return items;
}

std::vector<Reader> Reader::Entries() const {
    if (!IsMap() && !IsNothing()) FailExpecting("a map of names and values");
    std::vector<Reader> entries;
    for (const Node& entry : node->items) entries.push_back(At(entry));
    return entries;
}

Reader Reader::operator[](std::string_view key) const {
    const Node* entry = node->Find(key);
    if (!entry) FailExpecting(fmt::format("a map with the key {}", key));
    return At(*entry);
}

std::size_t Reader::IndexIn(std::span<const std::string_view> choices) const {
    // Of equal choices the first wins. The position must match the caller's order, since Choose
    // uses it to index its own pairs.
    const auto found = std::ranges::find(choices, node->text);
    if (!IsScalar() || found == choices.end()) FailExpecting(fmt::format("one of {}", fmt::join(choices, ", ")));
    return static_cast<std::size_t>(found - choices.begin());
}

// An empty path gives the owner itself. "../Panel/Title" goes to the parent, then its child Panel,
// then that one's child Title.
SceneObject& Reader::FindObject(std::string_view path) const {
    if (!owner) Fail("an asset cannot refer to a scene object");
    SceneObject* object = owner;
    for (std::size_t start = 0; start < path.size();) {
        // For the last step find gives npos, and substr cuts the huge count to what is left. In
        // "A/B" the steps start at 0 and 2; the next start, 4, lies past the end and stops the
        // loop. A slash at the end adds no step.
        const std::string_view step = path.substr(start, path.find('/', start) - start);
        const SceneObject& from = *object;
        // Such a step ignores the object reached so far, and may stand anywhere in the path.
        if (step.starts_with('$')) {
            object = &FindInScope(step.substr(1));
        } else if (step != ".") {
            object = step == ".." ? from.Parent() : from.FindChild(step).Get();
        }
        // `object` is already null here, so the message takes the last object reached from `from`.
        if (!object) Fail(fmt::format("the reference {} leads nowhere: {} has no {}", path, from.Path(), step));
        start += step.size() + 1;
    }
    return *object;
}

std::vector<SceneObject*> NameScope::Named(std::string_view name) const {
    const auto forEachObject = [this](const auto& visit) {
        for (const SceneObject* root : roots) {
            for (SceneObject* object : root->Subtree(Inactive::Include)) visit(object);
        }
    };
    // An index built now would miss objects made later, so each look walks all the subtrees until
    // the scope is complete.
    if (!isComplete) {
        std::vector<SceneObject*> found;
        forEachObject([&](SceneObject* object) {
            if (object->Name() == name) found.push_back(object);
        });
        return found;
    }
    // The index is built once and not refreshed. Names and subtrees must be final by the first
    // look after isComplete is set, or later changes go unseen.
    if (!isIndexed) {
        forEachObject([this](SceneObject* object) { objectsByName[object->Name()].push_back(object); });
        isIndexed = true;
    }
    const auto named = objectsByName.find(std::string(name));
    return named == objectsByName.end() ? std::vector<SceneObject*>{} : named->second;
}

// `names` is set here, because FindObject has checked the owner and For sets both. A name held by
// two objects is refused rather than settled by order.
SceneObject& Reader::FindInScope(std::string_view name) const {
    const std::vector<SceneObject*> found = names->Named(name);
    if (found.empty()) Fail(fmt::format("there is no object named {}", name));
    if (found.size() > 1) Fail(fmt::format("${} could be {} or {}", name, found[0]->Path(), found[1]->Path()));
    return *found.front();
}

std::string Reader::Place() const {
    std::string place = fmt::format("{}:{}", document->path, node->line);
    if (owner) place += ": " + owner->Path();
    if (!field.empty()) place += fmt::format(": {}", field);
    return place;
}

void Reader::Fail(std::string_view problem) const {
    throw LocatedContentError(Where().append(problem));
}

// The inner error already says where it arose, so this place goes at the end. Each further level
// of use adds one more "used at".
void Reader::FailWithin(const LocatedContentError& error) const {
    throw LocatedContentError(fmt::format("{}; used at {}:{}", error.what(), document->path, node->line));
}

void Reader::FailExpecting(std::string_view expected) const {
    // A damaged file may hold a text of a megabyte, which the log need not repeat. It is cut between characters.
    constexpr std::size_t LongestQuote = 80;
    std::string_view quoted = node->text;
    if (quoted.size() > LongestQuote) {
        // Bytes of the form 10xxxxxx continue a UTF-8 character. If one of three bytes begins at
        // 79, byte 80 continues it, so `end` moves back to 79 and the character is left out whole.
        std::size_t end = LongestQuote;
        while (end > 0 && (static_cast<unsigned char>(quoted[end]) & 0xC0) == 0x80) --end;
        quoted = quoted.substr(0, end);
    }
    const std::string found = IsScalar() ? fmt::format("\"{}{}\"", quoted, quoted.size() < node->text.size() ? "…" : "")
                              : IsList() ? "a list"
                              : IsMap()  ? "a map"
                                         : "nothing";
    Fail(fmt::format("expected {}, found {}", expected, found));
}

}  // namespace Engine
