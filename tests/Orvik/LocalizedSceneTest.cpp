#include <map>
#include <optional>

#include "Engine/Settings/Settings.h"
#include "Engine/Ui/Label.h"
#include "Engine/Unicode/Unicode.h"
#include "Orvik/DI/Localization/UILocalizedText.h"
#include "Orvik/Formatting/FormattedBehaviour.h"
#include "Orvik/Formatting/FormattingBehaviour.h"
#include "Orvik/Localization/DialogueManager.h"
#include "Orvik/Localization/LocalizationManager.h"
#include "Orvik/Localization/UIManager.h"
#include "Support/HostileText.h"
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
    EXPECT_TRUE(log.TakeError("text/broken.tsv: line 2 is not UTF-8"));
    // The message says which of the two is broken.
    AddFile("text/broken_en.tsv", "id\ttext_en\nfine\tyes\n\tone\ttwo");
    LoadYaml("[{name: A, LocalUILoader: {fileITA: interface_it, fileENG: broken_en}}]");
    EXPECT_TRUE(
        log.TakeError("LocalUILoader: text/broken_en.tsv: csv line 3 has an invalid number of fields: 3 (expected 2)"));
}

// Each field of each line in double quotes, or of the header only.
std::string Quoted(const std::string& table, bool isHeaderOnly) {
    std::string quoted;
    for (std::size_t start = 0, line = 0; start < table.size(); ++line) {
        const std::size_t end = std::min(table.find('\n', start), table.size());
        const std::string_view fields = std::string_view(table).substr(start, end - start);
        if (line > 0 && isHeaderOnly) {
            quoted.append(fields);
        } else {
            for (const std::string& field : Unicode::Split(fields, '\t')) quoted += '"' + field + "\"\t";
            quoted.pop_back();
        }
        quoted += '\n';
        start = end + 1;
    }
    return quoted;
}

// A table in UTF-16 is read as its UTF-8 twin. One in another encoding is read with marks in the place of the letters
// that it spoils, and one whose fields are quoted shows its row keys: both are logged by name. A table whose texts
// merely hold quotation marks is not.
TEST_F(LocalizedSceneTest, ATableAsASpreadsheetSavesItIsReadAsItsUtf8TwinOrLoggedByName) {
    const auto textsOf = [this](const std::string& table) {
        Restart();
        log.messages.clear();
        ports.device->culture = "it_IT";
        AddFile("text/interface_it.tsv", table);
        LoadYaml("[{name: Texts, UIInstaller: , LocalUILoader: {fileITA: interface_it, fileENG: interface_en}}]");
        std::map<std::string, std::string> texts;
        for (const std::string& line : Unicode::Split(world->Files().Read("text/interface_en.tsv"), '\n')) {
            const std::string key = line.substr(0, line.find('\t'));
            texts[key] = Service<UIManager>().GetUI(key, "text");
        }
        return texts;
    };
    const std::string twin = world->Files().Read("text/interface_it.tsv");
    const auto twinTexts = textsOf(twin);
    ASSERT_EQ(twinTexts.at("home_subtitle"), "Una fiaba in due letture");
    enum class Texts { AsTwin, Marked, Keys };
    struct Case {
        const char* shape;
        std::string table;
        // Empty for none.
        std::string error;
        bool isQuoted;
        Texts texts;
    };
    for (const auto& [shape, table, error, isQuoted, texts] : {
             Case{"UTF-8 with a byte-order mark", "\uFEFF" + twin, "", false, Texts::AsTwin},
             Case{"UTF-16, little-endian", Utf16Of(twin, false), "", false, Texts::AsTwin},
             Case{"UTF-16, big-endian", Utf16Of(twin, true), "", false, Texts::AsTwin},
             Case{"Windows-1252", Windows1252Of(twin),
                  "text/interface_it.tsv: line 16 is not UTF-8; save the table as UTF-8", false, Texts::Marked},
             Case{"every field quoted", Quoted(twin, false), "", true, Texts::Keys},
             Case{"the header quoted", Quoted(twin, true), "", true, Texts::Keys},
             Case{"UTF-16 with every field quoted", Utf16Of(Quoted(twin, false), true), "", true, Texts::Keys},
         }) {
        SCOPED_TRACE(shape);
        const auto read = textsOf(table);
        if (!error.empty()) {
            EXPECT_TRUE(log.TakeError(error));
        }
        EXPECT_EQ(log.Count("text/interface_it.tsv: its fields are quoted, and the quotes are read as part of them; "
                            "save the table without quotes"),
                  isQuoted ? 1 : 0);
        for (const auto& [key, text] : read) {
            if (texts == Texts::Keys) {
                EXPECT_EQ(text, key);
            } else if (texts == Texts::AsTwin || text.find('\xEF') == std::string::npos) {
                EXPECT_EQ(text, twinTexts.at(key));
            }
        }
        if (texts == Texts::Marked) {
            EXPECT_THAT(read.at("newgame_title"), testing::HasSubstr("ricomincer\uFFFD da capo"));
            EXPECT_THAT(read.at("newgame_nothing_saved"), testing::HasSubstr("non c\uFFFD\uFFFD ancora"));
        }
    }
    // Quotation marks in texts, and at both ends of one, are the texts' own.
    const auto quotes = textsOf("id\ttext_it\nhome_subtitle\t\"Una fiaba\" in «due» “letture”\nquote\t\"«»\"\n");
    EXPECT_EQ(quotes.at("home_subtitle"), "\"Una fiaba\" in «due» “letture”");
    EXPECT_EQ(log.Count("quote"), 0);
}

// The table with honest rows after its own, until it has exactly so many bytes.
std::string LongTable(std::string table, std::size_t bytes) {
    for (int row = 0; table.size() + 200 < bytes; ++row) {
        table += fmt::format("more{}\tNarrator\t\tAnd the night went on, page after page, to number {}.\n", row, row);
    }
    const std::string last = "last\tNarrator\t\t";
    return table + last + std::string(bytes - table.size() - last.size() - 1, 'z') + "\n";
}

// The bound holds for the file as stored and for its text in UTF-8, which a table in UTF-16 may take more bytes for.
TEST_F(LocalizedSceneTest, ATableUpToItsBoundIsReadAndALargerOneIsLoggedByNameAndTheGameGoesOnWithoutIt) {
    const std::string table = world->Files().Read("text/dialogues_en.tsv");
    const std::string tooLarge = "the file is larger than 4194304 bytes";
    // Some letters of the story take fewer bytes in UTF-16: blanks at the end make up for them.
    std::string utf16 = Utf16Of(LongTable(table, TextAsset::MaxBytes / 2 - 1), false);
    utf16 += Repeated(std::string(" \0", 2), (TextAsset::MaxBytes - utf16.size()) / 2);
    struct Case {
        const char* shape;
        std::string text;
        // Empty when the table is read.
        std::string error;
    };
    for (const auto& [shape, text, error] : {
             Case{"as large as may be", LongTable(table, TextAsset::MaxBytes), ""},
             Case{"a byte larger", LongTable(table, TextAsset::MaxBytes + 1), tooLarge + ", so"},
             Case{"in UTF-16, as large as may be", utf16, ""},
             Case{"in UTF-16, a byte larger", utf16 + " ", tooLarge + ", so"},
             Case{"in UTF-16, larger in UTF-8",
                  Utf16Of(table + "last\tNarrator\t\t" + Repeated("…", TextAsset::MaxBytes / 3) + "\n", true),
                  tooLarge + " in UTF-8, so"},
         }) {
        SCOPED_TRACE(shape);
        Restart();
        ports.device->culture = "en";
        AddFile("text/dialogues_en.tsv", text);
        ASSERT_TRUE(Scenes().LoadKept("Application"));
        const auto& dialogues = Service<DialogueManager>();
        EXPECT_EQ(dialogues.GetDialogueIT("dialogue1_2", "character"), "Narratore");
        EXPECT_EQ(Service<LocalizationManager>().Get("game.title"), "Lumenfold");
        if (error.empty()) {
            EXPECT_EQ(dialogues.GetDialogue("dialogue1_2", "character"), "Narrator");
            EXPECT_EQ(dialogues.GetDialogue("more1000", "text").substr(0, 12), "And the nigh");
            EXPECT_EQ(dialogues.GetDialogue("last", "character"), "Narrator");
        } else {
            EXPECT_EQ(dialogues.GetDialogue("dialogue1_2", "character"), "dialogue1_2");
            EXPECT_TRUE(log.TakeError("text/dialogues_en.tsv: " + error + " its texts are left out"));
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
