#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Orvik::Editor::TemplateKeywords {

// What must be known of an interface to wrap it. Types are given by their full names, with dots between namespaces;
// the built-in ones are those of FancyTypeNameProvider::Primitives, and "Boolean".
struct InterfaceDescription {
    struct Property {
        std::string type;
        std::string name;
        bool hasSetter = false;
    };
    struct Parameter {
        std::string type;
        std::string name;
    };
    struct Method {
        std::string returnType;
        std::string name;
        std::vector<Parameter> parameters;
        // An accessor or an operator.
        bool isSpecial = false;
    };

    std::string name;
    std::vector<Property> properties;
    std::vector<Method> methods;
    std::vector<std::shared_ptr<const InterfaceDescription>> bases;
};

// The interfaces that can be wrapped; C++ cannot look a type up by its name.
class InterfaceRegistry {
public:
    using Description = std::shared_ptr<const InterfaceDescription>;
    enum class Origin { Game, Library };

    // The current world's registry.
    static InterfaceRegistry& Current();

    void Add(Description description, Origin origin);
    // The game's own interfaces come before those of libraries, and within each the full name before the short one.
    Description Find(std::string_view fullName, std::string_view shortName) const;

private:
    std::vector<Description> ofGame;
    std::vector<Description> ofLibraries;
};

}  // namespace Orvik::Editor::TemplateKeywords
