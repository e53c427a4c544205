#pragma once

#include <map>
#include <string>
#include <vector>

// One file of content/text as it is written. The game's reader forgives, and forgets where a row stood; this does not.
class TextTable {
public:
    struct Row {
        // Empty for a column that the row lacks.
        std::string operator[](const std::string& column) const;

        std::string key;
        // File, line and key.
        std::string place;
        // By column, without the language's suffix.
        std::map<std::string, std::string> cells;
    };

    // What is wrong with the file's shape is added to `problems`.
    TextTable(const std::string& kind, const std::string& language, std::vector<std::string>& problems);

    const Row* Find(const std::string& key) const;

    std::string path;
    std::vector<std::string> columns;
    std::vector<Row> rows;
};
