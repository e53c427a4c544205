#pragma once

#include <map>
#include <string_view>

#include "OrvikUtils/Editor/TemplateKeywords/ITemplateKeyword.h"

namespace Orvik::Editor::TemplateKeywords {

struct InterfaceDescription;

// In a script named "w" plus the name of an interface: members that forward that interface to a wrapped instance.
class InterfaceWrapperKeyword final : public ITemplateKeyword {
public:
    // Names types as a programmer would write them.
    class FancyTypeNameProvider {
    public:
        static const std::map<std::string_view, std::string_view> Primitives;

        // The type's keyword, or else its name without namespace.
        static std::string_view GetTypeName(std::string_view type);
    };

    std::string Keyword() const override { return "#INTERFACE_WRAPPER#"; }
    // Logs an error and leaves the text as it is when the file's name names no known interface.
    std::string ReplaceInFile(const std::string& path, const std::string& file) const override;

    // Without the closing brace, which the template supplies.
    static std::string GetWrappingCode(const InterfaceDescription& interfaceType);
};

}  // namespace Orvik::Editor::TemplateKeywords
