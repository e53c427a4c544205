#pragma once

#include <string_view>

#include "OrvikUtils/Editor/TemplateKeywords/ITemplateKeyword.h"

namespace Orvik::Editor::TemplateKeywords {

// A keyword that always has a value, whatever the path.
class PathKeyword : public ITemplateKeyword {
public:
    std::string ReplaceInFile(const std::string& path, const std::string& file) const final;

private:
    virtual std::string ValueFor(const std::string& path) const = 0;
};

// The script's folder, with dots for slashes.
class NamespaceKeyword final : public PathKeyword {
public:
    std::string Keyword() const override { return "#NAMESPACE#"; }

private:
    std::string ValueFor(const std::string& path) const override;
};

// The script's folder.
class ScriptPathKeyword final : public PathKeyword {
public:
    std::string Keyword() const override { return "#SCRIPTPATH#"; }

private:
    std::string ValueFor(const std::string& path) const override;
};

// The application's product name.
class ProjectNameKeyword final : public PathKeyword {
public:
    std::string Keyword() const override { return "#PROJECTNAME#"; }

private:
    std::string ValueFor(const std::string& path) const override;
};

// The script's file name, without its extension and without the word that says what kind of script it is.
class ScriptnameKeyword : public PathKeyword {
public:
    std::string Keyword() const final { return std::string(keyword); }

protected:
    ScriptnameKeyword(std::string_view keyword, std::string_view kind) : keyword(keyword), kind(kind) {}

private:
    std::string ValueFor(const std::string& path) const final;

    std::string_view keyword;
    std::string_view kind;
};

class ScriptnameFIKeyword final : public ScriptnameKeyword {
public:
    ScriptnameFIKeyword() : ScriptnameKeyword("#SCRIPTNAME_FI#", "FactoryInstaller") {}
};

class ScriptnameFilKeyword final : public ScriptnameKeyword {
public:
    ScriptnameFilKeyword() : ScriptnameKeyword("#SCRIPTNAME_Fil#", "Filler") {}
};

class ScriptnameIKeyword final : public ScriptnameKeyword {
public:
    ScriptnameIKeyword() : ScriptnameKeyword("#SCRIPTNAME_I#", "Installer") {}
};

}  // namespace Orvik::Editor::TemplateKeywords
