#include <optional>

#include "Engine/Settings/Settings.h"
#include "Engine/Ui/Label.h"
#include "Orvik/DI/Localization/UILocalizedText.h"
#include "Orvik/Formatting/FormattedBehaviour.h"
#include "Orvik/Formatting/FormattingBehaviour.h"
#include "Orvik/Localization/DialogueManager.h"
#include "Orvik/Localization/LocalizationManager.h"
#include "Orvik/Localization/UIManager.h"
#include "Support/WorldTest.h"

using namespace Engine;
using namespace Orvik::Formatting;
using namespace Orvik::Localization;
using Orvik::DI::Localization::UILocalizedText;

namespace {

class Counter : public FormattingBehaviour {
public:
    Arguments Provide() override { return {std::to_string(count)}; }

    void Increase() {
        ++count;
        OnChange().Raise(this);
    }

private:
    int count = 0;
};

class LocalizedSceneTest : public WorldTest {
public:
    template <class T>
    T& Service() {
        return world->Container().Get<T>();
    }
};

TEST_F(LocalizedSceneTest, TheSavedLanguageComesBeforeTheDevicesAndEnglishLast) {
    struct Case {
        const char* culture;
        std::optional<std::string> saved;
        const char* label;
    };
    const std::string huge(100'000, 'i');
    // Only "it" and "en" are saved languages: anything else was damaged or edited, and is logged once and left stored.
    for (const auto& [culture, saved, label] :
         {Case{"de_DE", {}, "Close"}, Case{"it_CH", {}, "Chiudi"}, Case{"it_IT", "en", "Close"},
          Case{"en", "it", "Chiudi"}, Case{"en", "fr", "Close"}, Case{"it_IT", "de", "Chiudi"},
          Case{"en", "IT", "Close"}, Case{"it_IT", "it ", "Chiudi"}, Case{"it_IT", "", "Chiudi"},
          Case{"en", std::string("it\0", 3), "Close"}, Case{"it_IT", "\xFF\xFE\n", "Chiudi"},
          Case{"en", huge, "Close"}}) {
        SCOPED_TRACE(saved.value_or("nothing saved"));
        Restart();
        ports.device->culture = culture;
        if (saved) Settings().SetString("Lang", *saved);
        // The label stands first, and still finds the table filled. Every loader reads the language.
        LoadYaml(R"(
- {name: Label, MeshText: , TextUiTranslator: {key: close_button}}
- {name: Texts, UIInstaller: , LocalUILoader: {fileITA: interface_it, fileENG: interface_en}}
- {name: Chapters, ChapterInstaller: , LocalChapterLoader: {fileITA: chapters_it, fileENG: chapters_en}}
)");
        EXPECT_EQ(Get<Label>("Label").text, label) << culture;
        const bool isKnown = !saved || *saved == "it" || *saved == "en";
        EXPECT_EQ(log.Count("is not one the game has"), isKnown ? 0 : 1);
        EXPECT_EQ(Settings().GetString("Lang", "(none)"), saved.value_or("(none)"));
        for (const std::string& message : log.messages) EXPECT_LT(message.size(), 200u);
        log.messages.clear();
    }
    Restart();
    Settings().SetInt("Lang", 1);
    LoadYaml("[{name: Texts, UIInstaller: , LocalUILoader: {fileITA: interface_it, fileENG: interface_en}}]");
    EXPECT_EQ(Service<UIManager>().CurrentLanguage(), "en");
    EXPECT_EQ(log.Count("the stored language 1 is not one the game has: the device's, \"en\", takes its place"), 1);
}

TEST_F(LocalizedSceneTest, AMissingOrMalformedAssetIsLoggedAndStopsTheLoader) {
    AddFile("text/broken.tsv", "\uFEFFid\ttext_xx\nfirst\tcaff\xE8\nbroken\nlast\tx");
    LoadYaml(
        "[{name: A, UIInstaller: {initialLanguage: xx}, LocalUILoader: {fileITA: interface_it}, "
        "CardDeckInstaller: , LocalCardDeckLoader: }]");
    EXPECT_TRUE(log.TakeError("no UI fileENG set"));
    EXPECT_TRUE(log.TakeError("no CardDeck fileITA set"));
    EXPECT_THAT(Service<UIManager>().Languages(), testing::IsEmpty());

    LoadYaml("[{name: A, LocalUILoader: {fileITA: broken, fileENG: interface_en}}]");
    EXPECT_TRUE(
        log.TakeError("LocalUILoader: text/broken.tsv: csv line 3 has an invalid number of fields: 1 (expected 2)"));
    EXPECT_THAT(Service<UIManager>().Languages(), testing::ElementsAre("text_xx"));
    EXPECT_EQ(Service<UIManager>().GetUI("first", "text"), "caff\uFFFD");
    // The message says which of the two is broken.
    AddFile("text/broken_en.tsv", "id\ttext_en\nfine\tyes\n\tone\ttwo");
    LoadYaml("[{name: A, LocalUILoader: {fileITA: interface_it, fileENG: broken_en}}]");
    EXPECT_TRUE(
        log.TakeError("LocalUILoader: text/broken_en.tsv: csv line 3 has an invalid number of fields: 3 (expected 2)"));
}

// The table with honest rows after its own, until it has exactly so many bytes.
std::string LongTable(std::string table, std::size_t bytes) {
    for (int row = 0; table.size() + 200 < bytes; ++row) {
        table += fmt::format("more{}\tNarrator\t\tAnd the night went on, page after page, to number {}.\n", row, row);
    }
    const std::string last = "last\tNarrator\t\t";
    return table + last + std::string(bytes - table.size() - last.size() - 1, 'z') + "\n";
}

TEST_F(LocalizedSceneTest, ATableUpToItsBoundIsReadAndALargerOneIsLoggedByNameAndTheGameGoesOnWithoutIt) {
    const std::string table = world->Files().Read("text/dialogues_en.tsv");
    for (const std::size_t bytes : {TextAsset::MaxBytes, TextAsset::MaxBytes + 1}) {
        SCOPED_TRACE(bytes);
        Restart();
        ports.device->culture = "en";
        AddFile("text/dialogues_en.tsv", LongTable(table, bytes));
        ASSERT_TRUE(Scenes().LoadKept("Application"));
        const auto& dialogues = Service<DialogueManager>();
        EXPECT_EQ(dialogues.GetDialogueIT("dialogue1_2", "character"), "Narratore");
        EXPECT_EQ(Service<LocalizationManager>().Get("game.title"), "Lumenfold");
        if (bytes == TextAsset::MaxBytes) {
            EXPECT_EQ(dialogues.GetDialogue("dialogue1_2", "character"), "Narrator");
            EXPECT_EQ(dialogues.GetDialogue("more1000", "text").substr(0, 12), "And the nigh");
        } else {
            EXPECT_EQ(dialogues.GetDialogue("dialogue1_2", "character"), "dialogue1_2");
            EXPECT_TRUE(log.TakeError(
                "text/dialogues_en.tsv: the file is larger than 4194304 bytes, so its texts are left out"));
        }
    }
}

TEST_F(LocalizedSceneTest, ALocalizedTextFollowsTheLanguageOnlyWhileItIsEnabled) {
    Scenes().LoadKept("Application");
    LoadYaml("[{name: Text, LegacyText: , UILocalizedText: {_key: dialogue.lupo}}]");
    const std::string& text = Get<Label>("Text").text;
    EXPECT_EQ(text, "Wolf");
    Service<LocalizationManager>().SetCurrentLanguage("it");
    EXPECT_EQ(text, "Lupo");

    Object("Text").SetActive(false);
    Service<LocalizationManager>().SetCurrentLanguage("en");
    Get<UILocalizedText>("Text").SetKey("dialogue.lupo");
    EXPECT_EQ(text, "Lupo");
    Object("Text").SetActive(true);
    EXPECT_EQ(text, "Wolf");
    Object("Text").SetActive(false);
    Get<UILocalizedText>("Text").SetKey("no such key");
    EXPECT_EQ(text, "no such key");
}

TEST_F(LocalizedSceneTest, AProviderFillsTheTextAndIsHeardOnlyWhileItsWatcherIsEnabled) {
    types.Add<Counter>();
    Scenes().LoadKept("Application");
    LoadYaml(R"([{name: Text, LegacyText: , UILocalizedText: {_key: "{0} keys"}, FormattedBehaviour: },
                 {name: Keys, Counter: }])");
    const std::string& text = Get<Label>("Text").text;
    Counter& keys = Get<Counter>("Keys");
    auto& relay = Get<FormattedBehaviour>("Text");
    int relayed = 0;
    relay.onChange.AddListener(this, [&] { ++relayed; });

    relay.SetProvider(&keys);
    relay.SetProvider(&keys);
    EXPECT_EQ(relayed, 1);
    Object("Text").SetActive(false);
    Get<UILocalizedText>("Text").SetFormatProvider(&keys);
    keys.Increase();
    EXPECT_EQ(text, "{0} keys");

    Object("Text").SetActive(true);
    keys.Increase();
    EXPECT_EQ(text, "2 keys");
    relay.SetProvider(nullptr);
    keys.Increase();
    EXPECT_EQ(relayed, 2);
}

}  // namespace
