/*
 * Builds the source text of a wrapper: a field for the wrapped instance, then the properties and
 * then the ordinary methods of an interface and its bases. ReplaceInFile derives the interface's
 * name from the script's path, asks InterfaceRegistry for the description and puts the text from
 * GetWrappingCode in the keyword's place. Each early return hands back the file's text unchanged.
 */
#include "OrvikUtils/Editor/TemplateKeywords/InterfaceWrapperKeyword.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "OrvikUtils/Editor/TemplateKeywords/InterfaceRegistry.h"
#include "OrvikUtils/Editor/TemplateKeywords/TemplateUtils.h"

using namespace Engine;

namespace Orvik::Editor::TemplateKeywords {
namespace {

using Names = InterfaceWrapperKeyword::FancyTypeNameProvider;

// The interface and all that it inherits, each once.
void CollectInterfaces(const InterfaceDescription& type, std::vector<const InterfaceDescription*>& found) {
    // Identity is the address, so a base reached along two paths is listed once. An interface
    // comes before its bases, depth first.
    if (std::ranges::find(found, &type) != found.end()) return;
    found.push_back(&type);
    for (const auto& base : type.bases) CollectInterfaces(*base, found);
}

std::string Forwarding(const InterfaceDescription::Property& property) {
    const std::string_view type = Names::GetTypeName(property.type);
    // A property Count of type "Int32" without a setter becomes `public int Count =>
    // wrapped.Count;`. In the longer format below, doubled braces stand for single ones.
    if (!property.hasSetter) return fmt::format("    public {0} {1} => wrapped.{1};\n\n", type, property.name);
    return fmt::format(
        "    public {0} {1}\n"
        "    {{\n"
        "        get => wrapped.{1};\n"
        "        set => wrapped.{1} = value;\n"
        "    }}\n\n",
        type, property.name);
}

std::string Forwarding(const InterfaceDescription::Method& method) {
    std::string parameters;
    std::string arguments;
    for (const auto& [type, name] : method.parameters) {
        // Chosen before `parameters` grows, so it is empty for the first parameter only. An
        // "Int32" a and a "String" b give "int a, string b" and "a, b".
        const std::string_view separator = parameters.empty() ? "" : ", ";
        parameters += fmt::format("{}{} {}", separator, Names::GetTypeName(type), name);
        arguments += fmt::format("{}{}", separator, name);
    }
    // The comparison with "void" below needs the translated name, since descriptions say "Void".
    const std::string_view returnType = Names::GetTypeName(method.returnType);
    return fmt::format(
        "    public {0} {1}({2})\n"
        "    {{\n"
        "        {3}wrapped.{1}({4});\n"
        "    }}\n\n",
        returnType, method.name, parameters, returnType == "void" ? "" : "return ", arguments);
}

}  // namespace

const std::map<std::string_view, std::string_view> Names::Primitives{
    {"Void", "void"},     {"String", "string"}, {"Char", "char"},      {"Int32", "int"},
    {"UInt32", "uint"},   {"Float32", "float"}, {"Float64", "double"}, {"Int16", "short"},
    {"UInt16", "ushort"}, {"Int64", "long"},    {"UInt64", "ulong"},
};

// The result views either a literal in Primitives or the argument's own characters, so it must not
// outlive the string passed in. "Int32" becomes "int", "Game.Ui.IPanel" becomes "IPanel", and a
// name with neither keyword nor dot stays as it is.
std::string_view Names::GetTypeName(std::string_view type) {
    if (const auto primitive = Primitives.find(type); primitive != Primitives.end()) return primitive->second;
    const auto dot = type.rfind('.');
    return dot == type.npos ? type : type.substr(dot + 1);
}

std::string InterfaceWrapperKeyword::ReplaceInFile(const std::string& path, const std::string& file) const {
    using namespace TemplateUtils;
    // Tested first, so that a template without the keyword is not held to the naming rule and logs
    // no error.
    if (file.find(Keyword()) == file.npos) return file;

    const std::string filename = ExtractFilename(path);
    if (!filename.starts_with('w') && !filename.starts_with('W')) {
        Log::Error("InterfaceWrapperKeyword expected file name to start with w, but found {}", filename);
        return file;
    }
    // The leading w and the extension, 1 + 3 = 4 characters. The sizes are unsigned, so without
    // the length test the subtraction further down could wrap around. "wIFoo.cc" has 8 characters,
    // which leaves the 4 of "IFoo".
    const std::size_t affixes = 1 + ScriptExtension.size();
    if (filename.size() < affixes) {
        Log::Error("InterfaceWrapperKeyword found the file name {} too short to name an interface", filename);
        return file;
    }

    const std::string shortName = filename.substr(1, filename.size() - affixes);
    // A script at "/P/Assets/Scripts/Ui/wIFoo.cc" asks for "Ui.IFoo" and, failing that, for
    // "IFoo".
    const std::string fullName = NamespaceOf(path) + "." + shortName;
    const auto type = InterfaceRegistry::Current().Find(fullName, shortName);
    if (!type) {
        Log::Error("InterfaceWrapperKeyword could not find interface with name {} nor {}", shortName, fullName);
        return file;
    }
    return ReplaceAll(file, Keyword(), GetWrappingCode(*type));
}

std::string InterfaceWrapperKeyword::GetWrappingCode(const InterfaceDescription& interfaceType) {
    std::vector<const InterfaceDescription*> interfaces;
    CollectInterfaces(interfaceType, interfaces);

    // The text opens with a space and the interface's name, so it continues the line on which the
    // keyword stands.
    std::string code = fmt::format(
        " {0}\n"
        "{{\n"
        "    [Serialized]\n"
        "    private {0} wrapped = default;\n\n",
        Names::GetTypeName(interfaceType.name));
    for (const auto* type : interfaces) {
        for (const auto& property : type->properties) code += Forwarding(property);
    }
    for (const auto* type : interfaces) {
        for (const auto& method : type->methods) {
            // Property accessors would repeat what the property code above already forwards.
            if (!method.isSpecial) code += Forwarding(method);
        }
    }
    return code;
}

}  // namespace Orvik::Editor::TemplateKeywords
