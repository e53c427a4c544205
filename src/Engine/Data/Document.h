#pragma once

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
    // Throws a LocatedContentError for malformed text.
    static Document Parse(std::string path, const std::string& text);

    std::string path;
    Node root;
};

}  // namespace Engine
