#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// One value of a YAML file.
struct Node {
    enum class Kind { Nothing, Scalar, List, Map };

    Kind kind = Kind::Nothing;
    int line = 1;
    // Its key, when it is a value of a map.
    std::string key;
    std::string text;
    // The elements of a list or the values of a map, in the order written.
    std::vector<Node> items;

    const Node* Find(std::string_view itemKey) const;
};

// A parsed YAML file.
struct Document {
    // A hundred times the largest file of the game. What a damaged file can cost follows from it, from the bounds
    // below, and from what reads it: a text of 1 MiB cut at every character takes 32 MiB.
    static constexpr std::size_t MaxBytes = std::size_t{1} << 20;

    // Reads UTF-8, and UTF-16 that begins with its byte-order mark. Throws a LocatedContentError for malformed text,
    // and for text larger than MaxBytes, as stored or in UTF-8, nested more than a hundred deep, whose tree would take
    // more than 16 MiB, or that makes the parser read more than 65,536 brackets, commas, quotes and other marks before
    // it can hand on a value (as a list or map in brackets that is a list's item does).
    static Document Parse(std::string path, const std::string& text);

    std::string path;
    Node root;
};

}  // namespace Engine
