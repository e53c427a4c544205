/*
 * Reads the text tables and puts the scenes and templates through the engine's own loader,
 * collecting complaints instead of stopping at the first. Each file is looked at twice:
 * CheckLabelKeys walks its parsed tree, and then the loader builds it, with logged errors and
 * exceptions both ending up in the same list.
 */
#include "Content/ContentCheck.h"

#include <filesystem>

#include "Engine/Data/Assets.h"
#include "Engine/Engine.h"
#include "Engine/Scenes/SceneList.h"
#include "Engine/Scenes/Template.h"
#include "Support/Paths.h"

using namespace Engine;

namespace {

// Those of the game, in whatever subfolder, without the fixtures that lie over them.
std::vector<std::string> NamesOf(const AssetFiles& kind) {
    const std::filesystem::path folder = SourcePath(fmt::format("content/{}", kind.folder));
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() != kind.extension) continue;
        // The subfolder stays part of the name and the extension goes: a/b.yaml becomes a/b.
        names.push_back(entry.path().lexically_relative(folder).replace_extension());
    }
    return names;
}

}  // namespace

ContentCheck::ContentCheck()
    : cards(Read("cards")),
      chapters(Read("chapters")),
      dialogues(Read("dialogues")),
      general(Read("general")),
      interface(Read("interface")),
      tutorials(Read("tutorials")) {}

ContentCheck::TablePair ContentCheck::Read(const std::string& kind) {
    return {{kind, "it", problems}, {kind, "en", problems}};
}

std::vector<Chapter> ContentCheck::Story() {
    std::vector<Chapter> story;
    for (int run = 1; run <= LastChapter.run; ++run) {
        // Counts up from chapter 1 until IsInStory refuses a number, so runs may differ in length.
        for (Chapter chapter{run, 1}; chapter.IsInStory(); ++chapter.number) story.push_back(chapter);
    }
    return story;
}

// The loader itself refuses a picture, clip, font, template or object that is named but absent.
void ContentCheck::CheckScenesAndTemplates() {
    // In force until the method returns, and so during all the loads below.
    const Log::Redirect redirect([this](Log::Level level, std::string_view message) {
        if (level == Log::Level::Error) problems.emplace_back(message);
    });
    const auto check = [this](const AssetFiles& kind, const auto& load) {
        for (const std::string& name : NamesOf(kind)) {
            try {
                // Labels come before the load, so that a scene the loader refuses has had its
                // labels checked. A ContentError in either step ends the work on this file alone.
                CheckLabelKeys(kind.PathOf(name), Assets().Parsed(kind.PathOf(name)).root);
                load(name);
            } catch (const ContentError& error) {
                problems.emplace_back(error.what());
            }
        }
    };
    check(Template::Files, [](const std::string& name) { Assets().Load<Template>(name); });
    check(SceneList::Files, [](const std::string& name) {
        // Application has its labels checked but is not loaded.
        if (name != "Application") Scenes().LoadNow(name);
    });
}

void ContentCheck::CheckLabelKeys(const std::string& path, const Node& node) {
    const auto requireLabel = [&](const Node* key) {
        if (!key) return;
        Require(interface.en.Find(key->text), fmt::format("{}:{}", path, key->line), "there is no label {}", key->text);
    };
    if (node.key == "TextUiTranslator" || node.key == "UILocalizedText") requireLabel(node.Find("key"));
    // The suffix is matched with its capitals, so the lower-case id of a caption needs the
    // separate rule below.
    if (node.key.ends_with("ID")) requireLabel(&node);
    for (const Node& item : node.items) {
        if (node.key == "captions") requireLabel(item.Find("id"));
        CheckLabelKeys(path, item);
    }
}
