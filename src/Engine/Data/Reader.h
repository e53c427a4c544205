#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Engine/Data/Document.h"

namespace Engine {

class SceneObject;
struct LocatedContentError;

template <class T>
struct Codec;

// The objects that "$Name" can name: those that one scene file, or one use of a template, made.
struct NameScope {
    explicit NameScope(std::vector<SceneObject*> roots = {}) : roots(std::move(roots)) {}

    // Each object of that name, in the order of the roots and their subtrees. Once every object is made, an index built
    // at the first look answers, so that finding one takes the same time however many there are.
    std::vector<SceneObject*> Named(std::string_view name) const;

    std::vector<SceneObject*> roots;
    bool isComplete = false;

private:
    mutable std::unordered_map<std::string, std::vector<SceneObject*>> objectsByName;
    mutable bool isIndexed = false;
};

// A value of a content file together with where it stands, so that whatever refuses it can say file, line and object.
class Reader {
public:
    explicit Reader(const Document& document) : document(&document), node(&document.root) {}

    // The same value, read on behalf of an object, from which references then start.
    Reader For(SceneObject& object, const NameScope& scope) const;

    bool IsNothing() const { return node->kind == Node::Kind::Nothing; }
    bool IsScalar() const { return node->kind == Node::Kind::Scalar; }
    bool IsList() const { return node->kind == Node::Kind::List; }
    bool IsMap() const { return node->kind == Node::Kind::Map; }
    const std::string& Key() const { return node->key; }

    // These fail for a value of another kind; nothing counts as an empty list or map.
    const std::string& Text(std::string_view expected = "a text") const;
    std::vector<Reader> Items() const;
    std::vector<Reader> Entries() const;
    bool Has(std::string_view key) const { return node->Find(key) != nullptr; }
    Reader operator[](std::string_view key) const;

    template <class T>
    T As() const {
        T value{};
        Codec<T>::Read(*this, value);
        return value;
    }

    template <class T>
    T Choose(std::initializer_list<std::pair<std::string_view, T>> choices) const {
        std::vector<std::string_view> names;
        for (const auto& choice : choices) names.push_back(choice.first);
        return choices.begin()[IndexIn(names)].second;
    }
    // Which of the names this value is.
    std::size_t IndexIn(std::span<const std::string_view> names) const;

    // Follows a path such as ".", "../Panel/Title" or "$Board/Row1".
    SceneObject& FindObject(std::string_view path) const;

    // "file:line: object path: field", where this value is.
    std::string Place() const;
    // The same with ": ", as an error about this value begins.
    std::string Where() const { return Place() + ": "; }
    // Both throw a LocatedContentError.
    [[noreturn]] void Fail(std::string_view problem) const;
    [[noreturn]] void FailExpecting(std::string_view expected) const;
    // For an error located in the file that this value names: the same error, which also says where it was named.
    [[noreturn]] void FailWithin(const LocatedContentError& error) const;

private:
    Reader At(const Node& child) const;
    SceneObject& FindInScope(std::string_view name) const;

    const Document* document;
    const Node* node;
    std::string_view field;
    SceneObject* owner = nullptr;
    const NameScope* names = nullptr;
};

}  // namespace Engine
