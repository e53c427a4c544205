#pragma once

#include <string>

namespace Orvik::Editor::TemplateKeywords {

// A placeholder of a script template, whose value follows from the path of the new script.
class ITemplateKeyword {
public:
    virtual ~ITemplateKeyword() = default;

    virtual std::string Keyword() const = 0;
    // The text `file` with every occurrence of the keyword replaced. `path` is absolute and has forward slashes.
    virtual std::string ReplaceInFile(const std::string& path, const std::string& file) const = 0;
};

}  // namespace Orvik::Editor::TemplateKeywords
