/*
 * Checks the script template keywords, each of which takes a file path and a text and returns the
 * text with its placeholder filled in. The folder and name keywords work from the path, while the
 * wrapper keyword also looks up an interface in the current registry, so a test adds its
 * descriptions before it asks for a wrapper. Failures show up as an error in the log beside a
 * fallback or an unchanged placeholder.
 */
#include "OrvikUtils/Editor/TemplateKeywords/InterfaceRegistry.h"
#include "OrvikUtils/Editor/TemplateKeywords/InterfaceWrapperKeyword.h"
#include "OrvikUtils/Editor/TemplateKeywords/PathKeywords.h"
#include "Support/WorldTest.h"

using namespace Orvik::Editor::TemplateKeywords;
using enum InterfaceRegistry::Origin;

namespace {

class TemplateKeywords : public WorldTest {
protected:
    static std::string Value(const ITemplateKeyword& keyword, const std::string& path) {
        return keyword.ReplaceInFile(path, keyword.Keyword());
    }
    static std::string Wrapper(const std::string& filename) {
        return Value(InterfaceWrapperKeyword(), "/p/Assets/Game/Scripts/UI/" + filename);
    }
    static InterfaceRegistry::Description Interface(InterfaceDescription description) {
        return std::make_shared<InterfaceDescription>(std::move(description));
    }
};

TEST_F(TemplateKeywords, TheFolderLosesWholeSilentNamesOnly) {
    // Folders count from the last Assets on, as the path with two of them shows, and a folder
    // named exactly Scripts or ScriptTemplates is dropped. ScriptsOld and MyScripts merely contain
    // the word, so they stay. When no folder is left, the fallback Farrowmoor is used.
    const std::pair<std::string, std::string> cases[] = {
        {"/p/Assets/Game/Scripts/UI/A.cc", "Game/UI"},
        {"/p/Assets/Scripts/Scripts/Game/ScriptTemplates/A.cc", "Game"},
        {"/p/Assets/Game/ScriptsOld/A.cc", "Game/ScriptsOld"},
        {"/p/Assets/MyScripts/UI/A.cc", "MyScripts/UI"},
        {"/Assets/p/Assets/Game/A.cc", "Game"},
        {"/p/Assets/Scripts/A.cc", "Farrowmoor"},
        {"/p/Assets/A.cc", "Farrowmoor"},
    };
    for (const auto& [path, folder] : cases) EXPECT_EQ(Value(ScriptPathKeyword(), path), folder) << path;
    EXPECT_EQ(NamespaceKeyword().ReplaceInFile(cases[0].first, "#NAMESPACE#, #NAMESPACE#"), "Game.UI, Game.UI");

    for (const std::string folder : {"/p/Game", "/p/AssetsOld/Game"}) {
        EXPECT_EQ(Value(NamespaceKeyword(), folder + "/A.cc"), "Farrowmoor");
        EXPECT_TRUE(log.TakeError("ExtractDirectoryPath path " + folder + " does not look right"));
    }
}

TEST_F(TemplateKeywords, NamesComeFromTheFileAndTheApplication) {
    const std::string path = "/p/Assets/Installer/CardFillerFactoryInstaller.cc";
    EXPECT_EQ(ScriptnameFIKeyword().ReplaceInFile(path, "#SCRIPTNAME_FI#"), "CardFiller");
    EXPECT_EQ(ScriptnameFilKeyword().ReplaceInFile(path, "#SCRIPTNAME_Fil#"), "CardFactoryInstaller");
    EXPECT_EQ(ScriptnameIKeyword().ReplaceInFile(path, "#SCRIPTNAME_I#"), "CardFillerFactory");
    EXPECT_EQ(ProjectNameKeyword().ReplaceInFile(path, "#PROJECTNAME#"), "Lumenfold");
}

TEST_F(TemplateKeywords, AWrapperForwardsEveryMemberOfTheInterfaceAndItsBasesOnce) {
    const auto root = Interface({"IRoot", {{"String", "Name", true}}, {{"Void", "Clear"}}});
    const auto middle = Interface({.name = "IMiddle", .bases = {root}});
    // IRoot is reached twice, directly and through IMiddle, yet its Name and Clear must appear
    // once. The flagged get_Top method is absent from the output, where the Top property stands
    // for it.
    InterfaceRegistry::Current().Add(
        Interface({"Game.UI.IFoo",
                   {{"Game.Card", "Top"}},
                   {{"Int32", "Draw", {{"Float32", "luck"}, {"Boolean", "open"}}}, {"Void", "get_Top", {}, true}},
                   {middle, root}}),
        Game);
    EXPECT_EQ(Wrapper("wIFoo.cc"), R"( IFoo
{
    [Serialized]
    private IFoo wrapped = default;

    public Card Top => wrapped.Top;

    public string Name
    {
        get => wrapped.Name;
        set => wrapped.Name = value;
    }

    public int Draw(float luck, Boolean open)
    {
        return wrapped.Draw(luck, open);
    }

    public void Clear()
    {
        wrapped.Clear();
    }

)");
}

TEST_F(TemplateKeywords, TheGamesInterfaceComesFirstAndThenTheFullName) {
    int rank = 0;
    // Earlier pairs stay registered and each later one outranks them, so every round must show its
    // own mark. The short name from Game (Rank3) thus beats the full name from Library (Rank2).
    for (const auto& [name, origin] :
         {std::pair("IFoo", Library), {"Game.UI.IFoo", Library}, {"IFoo", Game}, {"Game.UI.IFoo", Game}}) {
        const std::string mark = fmt::format("Rank{}", ++rank);
        InterfaceRegistry::Current().Add(Interface({name, {{"Int32", mark}}}), origin);
        EXPECT_THAT(Wrapper("WIFoo.cc"), testing::HasSubstr(mark));
    }
}

TEST_F(TemplateKeywords, AFileThatNamesNoInterfaceIsLeftAsItIs) {
    // Wrapper puts these names under Game/Scripts/UI, which gives the second name tried,
    // Game.UI.IBar, its prefix.
    const std::pair<std::string, std::string> cases[] = {
        {"IFoo.cc", "expected file name to start with w, but found IFoo.cc"},
        {"wIBar.cc", "could not find interface with name IBar nor Game.UI.IBar"},
        {"wI", "too short"},
        {"", "expected file name"},
    };
    for (const auto& [filename, error] : cases) {
        EXPECT_EQ(InterfaceWrapperKeyword().ReplaceInFile(filename, "no keyword"), "no keyword");
        EXPECT_EQ(Wrapper(filename), "#INTERFACE_WRAPPER#");
        EXPECT_TRUE(log.TakeError(error)) << filename;
    }
}

}  // namespace
