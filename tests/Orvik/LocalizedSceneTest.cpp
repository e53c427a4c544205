/*
 * Loads small scenes written as YAML into a test world and checks which texts the labels and the
 * localization services then show. The cases that vary a table or a setting restart the world, put
 * files, saved language and device culture in place, and load the scene last, because the loaders
 * read all of these while they load. Results come back from a label or from a service in the
 * world's container, and the captured log shows what was complained about. Much rests on one rule:
 * a lookup that finds no row answers with the row key, so a key in a text's place shows that the
 * row was not read.
 */
#include <map>
#include <optional>

#include "Engine/Settings/Settings.h"
#include "Engine/Ui/Label.h"
#include "Engine/Unicode/Unicode.h"
#include "Orvik/DI/Localization/UILocalizedText.h"
#include "Orvik/Formatting/FormattedBehaviour.h"
#include "Orvik/Formatting/FormattingBehaviour.h"
#include "Orvik/Localization/CardDeckManager.h"
#include "Orvik/Localization/DialogueManager.h"
#include "Orvik/Localization/LocalizationManager.h"
#include "Orvik/Localization/Sources/CsvLocalizationSource.h"
#include "Orvik/Localization/UIManager.h"
#include "Support/HostileText.h"
#include "Support/WorldTest.h"

using namespace Engine;
using namespace Orvik::Formatting;
using namespace Orvik::Localization;
using Orvik::DI::Localization::UILocalizedText;

namespace {

// A provider with one argument, its count, for a format such as "{0} keys". The test drives it by
// hand through Increase.
class Counter : public FormattingBehaviour {
public:
    Arguments Provide() override { return {std::to_string(count)}; }

    void Increase() {
        ++count;
        // Raised after the count has gone up, so that a listener which calls Provide from here
        // gets the new number. The other way round a text would lag one step behind.
        OnChange().Raise(this);
    }

private:
    int count = 0;
};

class LocalizedSceneTest : public WorldTest {
public:
    // Asks the world for the service at each call, so a test that restarts the world inside a loop
    // gets the one that belongs to the present world.
    template <class T>
    T& Service() {
        return world->Container().Get<T>();
    }
};

// Each case pairs a device culture with a saved language. A saved "it" or "en" wins over the
// device; without one the culture decides by its language part, so "it_CH" gives Italian, and
// "de_DE", which has no table, ends at English. An unknown saved value falls through to the device
// in the same way: "de" on an Italian device still shows "Chiudi".
TEST_F(LocalizedSceneTest, TheSavedLanguageComesBeforeTheDevicesAndEnglishLast) {
    struct Case {
        const char* culture;
        std::optional<std::string> saved;
        const char* label;
    };
    // Long enough that a log message quoting it whole would break the limit of 200 bytes checked
    // below.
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
        // An empty saved string is written and counts as an unknown language, whereas an empty
        // optional writes nothing. The two must stay apart, since the first is logged and the
        // second is not.
        if (saved) Settings().SetString("Lang", *saved);
        // The label stands first, and still finds the table filled. Every loader reads the language.
        LoadYaml(R"(
- {name: Label, MeshText: , TextUiTranslator: {key: close_button}}
- {name: Texts, UIInstaller: , LocalUILoader: {fileITA: interface_it, fileENG: interface_en}}
- {name: Chapters, ChapterInstaller: , LocalChapterLoader: {fileITA: chapters_it, fileENG: chapters_en}}
)");
        EXPECT_EQ(Get<Label>("Label").text, label) << culture;
        // The comparison takes in the whole string, so "IT", "it " and the three bytes of "it"
        // with a NUL behind it are all unknown.
        const bool isKnown = !saved || *saved == "it" || *saved == "en";
        // One message for the whole scene, although two loaders and a label depend on the
        // language.
        EXPECT_EQ(log.Count("is not one the game has"), isKnown ? 0 : 1);
        // The setting is left exactly as it was stored, even when it was refused, and it stays
        // absent when nothing was saved.
        EXPECT_EQ(Settings().GetString("Lang", "(none)"), saved.value_or("(none)"));
        for (const std::string& message : log.messages) EXPECT_LT(message.size(), 200u);
        log.messages.clear();
    }
    Restart();
    // A setting of another type, a number where text belongs, is refused like an unknown language,
    // and the message shows it without quotation marks.
    Settings().SetInt("Lang", 1);
    LoadYaml("[{name: Texts, UIInstaller: , LocalUILoader: {fileITA: interface_it, fileENG: interface_en}}]");
    EXPECT_EQ(Service<UIManager>().CurrentLanguage(), "en");
    EXPECT_EQ(log.Count("the stored language 1 is not one the game has: the device's, \"en\", takes its place"), 1);
}

// Follows one loader through its failures: a file that is not named, a table that breaks in its
// Italian half, and one that breaks in its English half.
TEST_F(LocalizedSceneTest, AMissingOrMalformedAssetIsLoggedAndStopsTheLoader) {
    AddFile("text/broken.tsv", "\uFEFFid\ttext_xx\nfirst\tcaff\xE8\nbroken\nlast\tx");
    LoadYaml(
        "[{name: A, UIInstaller: {initialLanguage: xx}, LocalUILoader: {fileITA: interface_it}, "
        "CardDeckInstaller: , LocalCardDeckLoader: }]");
    EXPECT_TRUE(log.TakeError("no UI fileENG set"));
    EXPECT_TRUE(log.TakeError("no CardDeck fileITA set"));
    // The Italian file was named, yet nothing of it was read: the loader checks that both names
    // are set before it opens either table.
    EXPECT_THAT(Service<UIManager>().Languages(), testing::IsEmpty());

    LoadYaml("[{name: A, LocalUILoader: {fileITA: broken, fileENG: interface_en}}]");
    EXPECT_TRUE(
        log.TakeError("LocalUILoader: text/broken.tsv: csv line 3 has an invalid number of fields: 1 (expected 2)"));
    // Just the column of the broken table is there. The loader stopped at it and did not go on to
    // interface_en.
    EXPECT_THAT(Service<UIManager>().Languages(), testing::ElementsAre("text_xx"));
    // The row before the broken line stays readable. The service was started with the language
    // "xx", so asking for "text" looks in the column "text_xx".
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
        // The last line may lack its line break; find then gives npos, and the minimum brings that
        // back to the end of the table.
        const std::size_t end = std::min(table.find('\n', start), table.size());
        const std::string_view fields = std::string_view(table).substr(start, end - start);
        if (line > 0 && isHeaderOnly) {
            quoted.append(fields);
        } else {
            for (const std::string& field : Unicode::Split(fields, '\t')) quoted += '"' + field + "\"\t";
            // Every field was given a tab behind it, so the last one is taken off again: a line of
            // a and b becomes "a", tab, "b". Left in place, it would add an empty field to the
            // line.
            quoted.pop_back();
        }
        quoted += '\n';
        start = end + 1;
    }
    return quoted;
}

// A table in UTF-16 is read as its UTF-8 twin. One in another encoding, or with a NUL, is read with marks in the place
// of the letters that it spoils, one whose fields are quoted shows its row keys, and one in UTF-16 without its mark is
// left out: each is logged by name and line, and the other language is read. A table whose texts merely hold quotation
// marks is not logged.
TEST_F(LocalizedSceneTest, ATableAsASpreadsheetSavesItIsReadAsItsUtf8TwinOrLoggedByName) {
    // Puts the table in the place of the Italian one, loads both languages and returns the Italian
    // text of each key. The keys come from the English table, so they are known even when nothing
    // of the Italian one can be read.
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
        EXPECT_EQ(Service<UIManager>().CurrentLanguage(), "it");
        // Switched after the Italian texts are collected, to show that the English table was
        // loaded as well. Any earlier and the map would hold English texts.
        Service<UIManager>().SetCurrentLanguage("en");
        EXPECT_EQ(Service<UIManager>().GetUI("close_button", "text"), "Close");
        return texts;
    };
    // Taken before the first call of textsOf, which puts another table at this very path.
    const std::string twin = world->Files().Read("text/interface_it.tsv");
    const auto twinTexts = textsOf(twin);
    // Guards the comparisons below. Had the twin itself not been read, its map would hold bare
    // keys, and a table that failed in the same way would seem to match it.
    ASSERT_EQ(twinTexts.at("home_subtitle"), "Una fiaba in due letture");
    // What the returned texts must be: all equal to the twin's, equal except where a mark stands,
    // or all fallen back to their keys.
    enum class Texts { AsTwin, Marked, Keys };
    struct Case {
        const char* shape;
        std::string table;
        // Empty for none.
        std::string error;
        bool isQuoted;
        Texts texts;
        // Of the texts that are marked, some as they are read.
        std::map<std::string, std::string> marked;
    };
    const std::string withoutMark =
        "text/interface_it.tsv: line 1 is UTF-16 without a byte-order mark, so the table is "
        "left out; save it as UTF-8";
    std::string withNul = twin;
    // The length of 2 is needed to keep the NUL, at which a plain C string would end. "Nuova
    // partita" becomes N, NUL, "uova partita", and is read with a mark after the N.
    withNul.replace(withNul.find("Nuova partita"), 1, std::string("N\0", 2));
    // Cutting two bytes off a UTF-16 table removes its byte-order mark and nothing else. In the
    // Windows-1252 table each accented letter is a single byte that is not valid UTF-8, so one
    // mark stands for one letter. Quoting spoils the header, whose column names then carry
    // quotation marks that no lookup asks for, so quoting the header alone is enough to leave bare
    // keys.
    for (const auto& [shape, table, error, isQuoted, texts, marked] : {
             Case{"UTF-8 with a byte-order mark", "\uFEFF" + twin, "", false, Texts::AsTwin, {}},
             Case{"UTF-16, little-endian", Utf16Of(twin, false), "", false, Texts::AsTwin, {}},
             Case{"UTF-16, big-endian", Utf16Of(twin, true), "", false, Texts::AsTwin, {}},
             Case{"UTF-16, little-endian, without its mark",
                  Utf16Of(twin, false).substr(2),
                  withoutMark,
                  false,
                  Texts::Keys,
                  {}},
             Case{"UTF-16, big-endian, without its mark",
                  Utf16Of(twin, true).substr(2),
                  withoutMark,
                  false,
                  Texts::Keys,
                  {}},
             Case{"Windows-1252",
                  Windows1252Of(twin),
                  "text/interface_it.tsv: line 16 is not UTF-8; save the table as UTF-8",
                  false,
                  Texts::Marked,
                  {{"newgame_title", "ricomincer\uFFFD da capo"},
                   {"newgame_nothing_saved", "non c\uFFFD\uFFFD ancora"}}},
             Case{
                 "a NUL in a text",
                 withNul,
                 "text/interface_it.tsv: line 4 holds a NUL character, which shows as a mark; take it out of the table",
                 false,
                 Texts::Marked,
                 {{"home_newgame", "N\uFFFDuova partita"}}},
             Case{"every field quoted", Quoted(twin, false), "", true, Texts::Keys, {}},
             Case{"the header quoted", Quoted(twin, true), "", true, Texts::Keys, {}},
             Case{"UTF-16 with every field quoted", Utf16Of(Quoted(twin, false), true), "", true, Texts::Keys, {}},
         }) {
        SCOPED_TRACE(shape);
        const auto read = textsOf(table);
        if (!error.empty()) {
            EXPECT_TRUE(log.TakeError(error));
        }
        // Counted in every case, so that the tables without quotes also show that they raise no
        // such warning.
        EXPECT_EQ(log.Count("text/interface_it.tsv: line 1 has its fields in quotes, which are read as part of them; "
                            "save the table without quotes"),
                  isQuoted ? 1 : 0);
        for (const auto& [key, text] : read) {
            // The mark U+FFFD is EF BF BD in UTF-8, so a byte EF tells a marked text. Those are
            // skipped here and compared in part below; the rest of a marked table must still equal
            // the twin.
            if (texts == Texts::Keys) {
                EXPECT_EQ(text, key);
            } else if (texts == Texts::AsTwin || text.find('\xEF') == std::string::npos) {
                EXPECT_EQ(text, twinTexts.at(key));
            }
        }
        for (const auto& [key, text] : marked) EXPECT_THAT(read.at(key), testing::HasSubstr(text));
    }
    // Quotation marks in texts, and at both ends of one, are the texts' own.
    const auto quotes = textsOf("id\ttext_it\nhome_subtitle\t\"Una fiaba\" in «due» “letture”\nquote\t\"«»\"\n");
    EXPECT_EQ(quotes.at("home_subtitle"), "\"Una fiaba\" in «due» “letture”");
    EXPECT_EQ(log.Count("in quotes"), 0);
}

// The table with honest rows after its own, until it has exactly so many bytes.
std::string LongTable(std::string table, std::size_t bytes) {
    // Stops while up to 200 bytes are free. A row takes fewer than 100, so there is always room
    // for the 15 fixed bytes of the last row and its line break, and the subtraction below cannot
    // wrap. At 4 MiB this makes some 54,000 rows of three texts, which stays under the 262,144
    // texts a table may hold; the byte bound is thus the one being tested.
    for (int row = 0; table.size() + 200 < bytes; ++row) {
        table += fmt::format("more{}\tNarrator\t\tAnd the night went on, page after page, to number {}.\n", row, row);
    }
    const std::string last = "last\tNarrator\t\t";
    // The filler takes whatever is left after the last row's start and one byte for the line
    // break, so the size comes out exact.
    return table + last + std::string(bytes - table.size() - last.size() - 1, 'z') + "\n";
}

// The bound holds for the file as stored and for its text in UTF-8, which a table in UTF-16 may take more bytes for.
TEST_F(LocalizedSceneTest, ATableUpToItsBoundIsReadAndALargerOneIsLoggedByNameAndTheGameGoesOnWithoutIt) {
    const std::string table = world->Files().Read("text/dialogues_en.tsv");
    const std::string tooLarge = "the file is larger than 4194304 bytes";
    // Some letters of the story take fewer bytes in UTF-16: blanks at the end make up for them.
    std::string utf16 = Utf16Of(LongTable(table, TextAsset::MaxBytes / 2 - 1), false);
    // A blank in little-endian order is a space byte and a NUL. The blanks follow the last line
    // break, so they form a blank line, which the parser passes over.
    utf16 += Repeated(std::string(" \0", 2), (TextAsset::MaxBytes - utf16.size()) / 2);
    struct Case {
        const char* shape;
        std::string text;
        // Empty when the table is read.
        std::string error;
    };
    // The last case is within the bound as stored and past it once decoded: 1,398,101 ellipses
    // take 2 bytes each in UTF-16, about 2.8 million, but 3 each in UTF-8, which is 4,194,303
    // before the table's own rows are added.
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
        // The Italian dialogues and another service's texts are there in every case, so a table
        // that is too large costs no more than itself.
        EXPECT_EQ(dialogues.GetDialogueIT("dialogue1_2", "character"), "Narratore");
        EXPECT_EQ(Service<LocalizationManager>().Get("game.title"), "Lumenfold");
        if (error.empty()) {
            // One row from the table's own part, one from the added rows and the very last one, so
            // a table cut short anywhere would be noticed.
            EXPECT_EQ(dialogues.GetDialogue("dialogue1_2", "character"), "Narrator");
            EXPECT_EQ(dialogues.GetDialogue("more1000", "text").substr(0, 12), "And the nigh");
            EXPECT_EQ(dialogues.GetDialogue("last", "character"), "Narrator");
        } else {
            // Even the first rows are gone: a table over the byte bound is left out whole, unlike
            // one with too many texts or fields, which keeps what came before.
            EXPECT_EQ(dialogues.GetDialogue("dialogue1_2", "character"), "dialogue1_2");
            EXPECT_TRUE(log.TakeError("text/dialogues_en.tsv: " + error + " its texts are left out"));
        }
    }
}

// A table past its count of texts, or with a line past its count of fields, is read up to that line, like one past its
// count of bytes the loader goes on, and the other language is read and chosen.
TEST_F(LocalizedSceneTest, ATablePastItsCountOfTextsOrFieldsIsReadUpToThatLineAndTheOtherLanguageStillIs) {
    const std::string table = world->Files().Read("text/interface_it.tsv");
    // The table ends with a line break, so this is also the number of its last line, and a line
    // added behind it has the next number.
    const std::size_t lines = static_cast<std::size_t>(std::ranges::count(table, '\n'));
    struct Case {
        const char* shape;
        std::string text;
        std::string error;
    };
    for (const auto& [shape, text, error] : {
             Case{"262,145 rows more",
                  table + Repeated("extra\tmore\n", Sources::CsvLocalizationSource::MaxEntries + 1),
                  fmt::format("text/interface_it.tsv: csv line {} takes the table past the 262144 texts that it may "
                              "hold, so the rest of it is left out",
                              Sources::CsvLocalizationSource::MaxEntries + 2)},
             Case{"a line of 1,025 fields", table + "wide" + std::string(1024, '\t') + "\n",
                  fmt::format("text/interface_it.tsv: csv line {} has 1025 fields, more than the 1024 that a line may "
                              "have, so the rest of the table is left out",
                              lines + 1)},
         }) {
        SCOPED_TRACE(shape);
        Restart();
        ports.device->culture = "en";
        AddFile("text/interface_it.tsv", text);
        LoadYaml(R"(
- {name: Label, MeshText: , TextUiTranslator: {key: close_button}}
- {name: Texts, UIInstaller: , LocalUILoader: {fileITA: interface_it, fileENG: interface_en}}
)");
        EXPECT_TRUE(log.TakeError(error));
        EXPECT_EQ(Get<Label>("Label").text, "Close");
        auto& texts = Service<UIManager>();
        EXPECT_EQ(texts.CurrentLanguage(), "en");
        texts.SetCurrentLanguage("it");
        // The table's own rows stand before the line that ends the reading, so Italian still works
        // once it is chosen.
        EXPECT_EQ(texts.GetUI("close_button", "text"), "Chiudi");
        // A table cut short is not held against the other.
        EXPECT_EQ(log.Count("there is no row"), 0);
    }
}

// Once both tables of a kind are read, each row that one has and the other lacks, and each row given twice, is named
// with its file and line; many are summed up. The lookups answer as ever: the row key, and the last text.
TEST_F(LocalizedSceneTest, ARowInOneLanguageOnlyOrGivenTwiceIsNamedOnceBothTablesAreRead) {
    // The tables as they stand must pair up row for row, or the warnings expected below would be
    // mixed with others.
    ASSERT_TRUE(Scenes().LoadKept("Application"));
    EXPECT_EQ(log.Count("there is no row"), 0);
    EXPECT_EQ(log.Count("again"), 0);

    const std::string italian = world->Files().Read("text/cards_it.tsv");
    const std::string english = world->Files().Read("text/cards_en.tsv");
    const auto withoutRow = [](std::string table, std::string_view key) {
        // Searching with the line break before and the tab behind keeps "card3" from matching
        // "card30". The erasure starts after that line break and takes the row's own with it, so
        // no blank line is left that would hide a wrong line number.
        const std::size_t row = table.find(fmt::format("\n{}\t", key));
        return table.erase(row + 1, table.find('\n', row + 1) - row);
    };
    // Three fields and 14 tabs make 17 fields, as many as the header has. With any other number
    // the line would be malformed and end the reading.
    const std::string repeated = "card3\tCharacter\tIl Lupo, di nuovo" + std::string(14, '\t') + "\n";
    struct Case {
        const char* shape;
        std::string italian;
        std::string english;
        std::vector<std::string> warnings;
    };
    for (const auto& [shape, italianText, englishText, warnings] : {
             Case{"card30 not in English",
                  italian,
                  withoutRow(english, "card30"),
                  {"text/cards_en.tsv: there is no row 'card30', which text/cards_it.tsv has on line 34"}},
             Case{"card3 given again in Italian",
                  italian + repeated + repeated,
                  english,
                  {"text/cards_it.tsv: line 44 gives the row 'card3' again, after line 4; the later one is read",
                   "text/cards_it.tsv: line 45 gives the row 'card3' again, after line 44; the later one is read"}},
             Case{"a row of English only, with a key to shorten",
                  italian,
                  english + "a key\\nof more than forty bytes, which is cut short" + std::string(16, '\t') + "\n",
                  {"text/cards_it.tsv: there is no row 'a key\\nof more than forty bytes, which is…', which "
                   "text/cards_en.tsv has on line 44"}},
             Case{"English of the first two cards only",
                  italian,
                  english.substr(0, english.find("\ncard3\t") + 1),
                  {"text/cards_en.tsv: there is no row 'card3', which text/cards_it.tsv has on line 4",
                   "text/cards_en.tsv: there is no row 'card4', which text/cards_it.tsv has on line 5",
                   "text/cards_en.tsv: there is no row 'card5', which text/cards_it.tsv has on line 6",
                   "text/cards_en.tsv: there is no row 'card6', which text/cards_it.tsv has on line 7",
                   "text/cards_en.tsv: there is no row 'card7', which text/cards_it.tsv has on line 8",
                   "text/cards_en.tsv: 35 more rows of text/cards_it.tsv are missing"}},
         }) {
        SCOPED_TRACE(shape);
        Restart();
        ports.device->culture = "en";
        AddFile("text/cards_it.tsv", italianText);
        AddFile("text/cards_en.tsv", englishText);
        log.messages.clear();
        LoadYaml("[{name: Cards, CardDeckInstaller: , LocalCardDeckLoader: {fileITA: cards_it, fileENG: cards_en}}]");
        std::vector<std::string> logged;
        for (const std::string& message : log.messages) {
            // Picks the warnings about missing and repeated rows by a word that they share; they
            // must then match in number and in order.
            if (message.find(" row") != std::string::npos) logged.push_back(message);
        }
        EXPECT_THAT(logged, testing::ElementsAreArray(warnings));
        const auto& cards = Service<CardDeckManager>();
        EXPECT_EQ(cards.CurrentLanguage(), "en");
        // A row missing in the current language answers with its key, and the text of the other
        // language does not step in.
        EXPECT_EQ(cards.GetCardDeck("card30", "type"),
                  englishText.find("\ncard30\t") != std::string::npos ? "Enemy" : "card30");
        EXPECT_EQ(cards.GetCardDeck("card1", "name"), "Mother");
        Service<CardDeckManager>().SetCurrentLanguage("it");
        EXPECT_EQ(cards.GetCardDeck("card3", "name"), italianText == italian ? "Il Lupo" : "Il Lupo, di nuovo");
    }
}

TEST_F(LocalizedSceneTest, ALocalizedTextFollowsTheLanguageOnlyWhileItIsEnabled) {
    Scenes().LoadKept("Application");
    LoadYaml("[{name: Text, LegacyText: , UILocalizedText: {_key: dialogue.lupo}}]");
    // A reference to the label's own text, so each check below sees its present state without
    // fetching it again.
    const std::string& text = Get<Label>("Text").text;
    EXPECT_EQ(text, "Wolf");
    Service<LocalizationManager>().SetCurrentLanguage("it");
    EXPECT_EQ(text, "Lupo");

    Object("Text").SetActive(false);
    Service<LocalizationManager>().SetCurrentLanguage("en");
    // The key is the one already set, so this does not refresh the text: it stays Italian although
    // the language is English again. Enabling the object is what brings it up to date.
    Get<UILocalizedText>("Text").SetKey("dialogue.lupo");
    EXPECT_EQ(text, "Lupo");
    Object("Text").SetActive(true);
    EXPECT_EQ(text, "Wolf");
    Object("Text").SetActive(false);
    // A key that differs from the present one is written at once, even while the object is
    // inactive, and being unknown it shows as itself.
    Get<UILocalizedText>("Text").SetKey("no such key");
    EXPECT_EQ(text, "no such key");
}

TEST_F(LocalizedSceneTest, AProviderFillsTheTextAndIsHeardOnlyWhileItsWatcherIsEnabled) {
    // Has to come before LoadYaml, which finds the component in the scene by this type's name.
    types.Add<Counter>();
    Scenes().LoadKept("Application");
    // "{0} keys" is not a row of the table, so the lookup gives the key back, and the key itself
    // serves as the format.
    LoadYaml(R"([{name: Text, LegacyText: , UILocalizedText: {_key: "{0} keys"}, FormattedBehaviour: },
                 {name: Keys, Counter: }])");
    const std::string& text = Get<Label>("Text").text;
    Counter& keys = Get<Counter>("Keys");
    auto& relay = Get<FormattedBehaviour>("Text");
    int relayed = 0;
    relay.onChange.AddListener(this, [&] { ++relayed; });

    relay.SetProvider(&keys);
    // Setting the same provider a second time changes nothing and is not relayed, hence the count
    // of 1.
    relay.SetProvider(&keys);
    EXPECT_EQ(relayed, 1);
    Object("Text").SetActive(false);
    Get<UILocalizedText>("Text").SetFormatProvider(&keys);
    // The count is now 1, but the object is inactive: its text keeps the bare placeholder.
    keys.Increase();
    EXPECT_EQ(text, "{0} keys");

    Object("Text").SetActive(true);
    keys.Increase();
    // Shows 2, not 1: the increase made while the object was inactive was not shown, but it was
    // counted.
    EXPECT_EQ(text, "2 keys");
    relay.SetProvider(nullptr);
    keys.Increase();
    // Two relays in all, the first SetProvider and the increase made while the object was active.
    // Neither the inactive increase nor the one after the provider was taken away adds to them.
    EXPECT_EQ(relayed, 2);
}

}  // namespace
