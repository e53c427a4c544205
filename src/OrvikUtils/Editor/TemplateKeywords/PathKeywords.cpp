/*
 * Replaces a keyword by a value taken from the script's path or, for the product name, from the
 * device. The substitution is shared in PathKeyword; a subclass supplies only the keyword and its
 * value.
 */
#include "OrvikUtils/Editor/TemplateKeywords/PathKeywords.h"

#include "Engine/Core/World.h"
#include "Engine/Ports/Device.h"
#include "OrvikUtils/Editor/TemplateKeywords/TemplateUtils.h"

namespace Orvik::Editor::TemplateKeywords {

using namespace TemplateUtils;

std::string PathKeyword::ReplaceInFile(const std::string& path, const std::string& file) const {
    return ReplaceAll(file, Keyword(), ValueFor(path));
}

std::string NamespaceKeyword::ValueFor(const std::string& path) const {
    return NamespaceOf(path);
}

std::string ScriptPathKeyword::ValueFor(const std::string& path) const {
    return FolderOf(path);
}

std::string ProjectNameKeyword::ValueFor(const std::string&) const {
    return Engine::Port<Engine::Device>().ProductName();
}

std::string ScriptnameKeyword::ValueFor(const std::string& path) const {
    // With the kind "Installer", "ShopInstaller.cc" becomes "Shop". The kind is removed wherever
    // it occurs in the name, not only at its end.
    return ReplaceAll(ReplaceAll(ExtractFilename(path), kind, ""), ScriptExtension, "");
}

}  // namespace Orvik::Editor::TemplateKeywords
