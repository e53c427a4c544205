/*
 * Tests the path of a table from raw bytes to looked-up texts, one stage after the other. A
 * TextReader decodes and cuts lines, a StupidCsvParser cuts fields, a CsvLocalizationSource turns
 * each row into one Entry per language column, and a service such as DialogueManager stores the
 * entries and answers lookups. Errors travel up the same path as a FormatException that names the
 * line, and what was stored before it stays. The bounds on memory are tested in child processes,
 * because a limit on the address space would otherwise hold for the tests that follow.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <deque>
#include <span>

#include "Engine/Data/Assets.h"

#include "Orvik/Localization/DialogueManager.h"
#include "Orvik/Localization/LocalizationManager.h"
#include "Orvik/Localization/Sources/CsvLocalizationSource.h"
#include "Orvik/Localization/Sources/FormatException.h"
#include "Orvik/Parsers/StupidCsvParser.h"
#include "Support/HostileText.h"
#include "Support/Memory.h"

using namespace Orvik::Localization;
using namespace Orvik::Parsers;
using Sources::FormatException;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StrEq;
using testing::ThrowsMessage;

namespace {

// Puts the three stages together with a tab as the delimiter. The source takes ownership of the
// parser.
Sources::CsvLocalizationSource SourceOf(const std::string& text) {
    return Sources::CsvLocalizationSource(std::make_unique<StupidCsvParser>(TextReader(text), '\t'));
}

// Collects the entries in reading order, row by row and within a row column by column. A malformed
// table throws out of here and the entries read so far are lost, so tests of what survives a
// failure read into a service instead.
std::vector<Entry> EntriesOf(const std::string& text) {
    auto source = SourceOf(text);
    std::vector<Entry> entries;
    // MoveNext comes before the first Current, since the enumerator starts in front of the first
    // entry.
    for (const auto walk = source.GetEnumerator(); walk->MoveNext();) entries.push_back(walk->Current());
    return entries;
}

TEST(ContentSourceTest, CutsLinesAndFieldsThenUnescapesThenTrims) {
    // The second case shows what is trimmed: column names and texts are, the no-break space
    // included, but the key " a" keeps its blank. In the fourth, a line of nothing but escaped
    // line breaks is passed over as blank, while a lone tab is a row with an empty key and text.
    // In the last, a doubled backslash is no escape of its own: the first one stays and the second
    // makes a line break with the n, and the line break at the end is trimmed away.
    const std::vector<std::pair<std::string, std::vector<Entry>>> cases{
        {"id\tit\n", {}},
        {"id\t it \ten\r\n a\t\u00A0uno \tone\rb\t\ttwo",
         {{"it", " a", "uno"}, {"en", " a", "one"}, {"it", "b", ""}, {"en", "b", "two"}}},
        {"id\tit\t\na\t1\t2\n", {{"it", "a", "1"}, {"", "a", "2"}}},
        {"id\tit\n  \n\n\\n\\n\n\t\n", {{"it", "", ""}}},
        {"id\tit\na\\nb\tx\\ny\\\\nz\\n", {{"it", "a\nb", "x\ny\\\nz"}}},
    };
    for (const auto& [text, entries] : cases) EXPECT_EQ(EntriesOf(text), entries) << text;
}

TEST(ContentSourceTest, AParserTakesAnotherDelimiterAndHasNoLineLeftOnceDisposed) {
    StupidCsvParser parser(TextReader("a;b\tc\na;b\tc\nunread"), '\t');
    EXPECT_THAT(parser.ReadFields(), ElementsAre("a;b", "c"));
    // Takes effect from the next line on: the semicolon now cuts and the tab becomes part of a
    // field.
    parser.SetDelimiter(';');
    EXPECT_THAT(parser.ReadFields(), ElementsAre("a", "b\tc"));
    parser.Dispose();
    // The line "unread" is still there, but a disposed parser reports the end and gives no fields,
    // without throwing.
    EXPECT_TRUE(parser.EndOfData());
    EXPECT_THAT(parser.ReadFields(), IsEmpty());
}

// A line that breaks the format is malformed; one past a bound, or a text in UTF-16 without its mark, leaves the rest
// of the table unread, and is told apart so that its loader can go on.
TEST(ContentSourceTest, SaysWhichLineIsMalformedOrWhereTheTableCanBeReadNoFurther) {
    using namespace std::string_literals;
    struct Case {
        std::string text;
        std::string error;
        // True when an UnreadableTextException is expected, false for a plain FormatException.
        bool isUnreadable;
    };
    const std::string pastCount = "id\tit\ten\n" + Repeated("k\t\t\n", Sources::CsvLocalizationSource::MaxEntries / 2);
    for (
        const auto& [text, error, isUnreadable] : {
            Case{"", "csv header has less than 2 columns", false},
            Case{"id\na\tb", "csv header has less than 2 columns", false},
            Case{"id\tit\r\n\r\n\ra\tb\t", "csv line 4 has an invalid number of fields: 3 (expected 2)", false},
            Case{"id\tit\ten\n\t", "csv line 2 has an invalid number of fields: 2 (expected 3)", false},
            Case{
                "id\tit\n\r\n" + std::string(StupidCsvParser::MaxFields, '\t'),
                "csv line 3 has 1025 fields, more than the 1024 that a line may have, so the rest of the table is left "
                "out",
                true},
            Case{"id" + std::string(4 << 20, '\t'),
                 "csv line 1 has 4194305 fields, more than the 1024 that a line may have, so the rest of the table is "
                 "left out",
                 true},
            Case{
                pastCount + "last\t\t\n",
                "csv line 131074 takes the table past the 262144 texts that it may hold, so the rest of it is left out",
                true},
            Case{"i\0d\0\t\0i\0t\0\n\0"s,
                 "line 1 is UTF-16 without a byte-order mark, so the table is left out; save it as UTF-8", true},
            Case{"\0i\0d\0\t\0i\0t\0\n"s,
                 "line 1 is UTF-16 without a byte-order mark, so the table is left out; save it as UTF-8", true},
        }) {
        // The message must match in full. The text is then read a second time, to see which of the
        // two exception types comes out.
        EXPECT_THAT([&] { EntriesOf(text); }, ThrowsMessage<FormatException>(StrEq(error)));
        bool wasUnreadable = false;
        try {
            EntriesOf(text);
        } catch (const Sources::UnreadableTextException&) {
            wasUnreadable = true;
        } catch (const FormatException&) {
        }
        EXPECT_EQ(wasUnreadable, isUnreadable) << error;
    }
    // The texts up to the bound are all read.
    EXPECT_EQ(EntriesOf(pastCount).size(), Sources::CsvLocalizationSource::MaxEntries);
}

// The reader decodes as it cuts lines: what is not UTF-8, and a NUL, is read as a mark, and the first line that holds
// each is told by the reader's own count of lines, whatever ends them.
TEST(ContentSourceTest, TheReaderReadsBytesThatAreNoTextAsMarksAndTellsTheFirstLineOfEach) {
    using namespace std::string_literals;
    // Each message with the number of its level in front: 2 for text that is spoiled, 1 for the
    // quoted header.
    std::vector<std::string> told;
    TextReader reader("id\tit\r\nok\tè\rnul\tN\0ew\r\n\n1252\tcaff\xE8\n\xE2\x82\t\xFF\0\n\0last"s,
                      [&](Engine::Log::Level level, std::string_view message) {
                          told.push_back(fmt::format("{} {}", static_cast<int>(level), message));
                      });
    std::vector<std::string> lines;
    while (const auto line = reader.ReadLine()) lines.emplace_back(*line);
    // The two bytes E2 82, the start of a letter that is never finished, make one mark together,
    // while FF and the NUL after it make one each. The blank fourth line comes back as an empty
    // line and does not end the loop.
    EXPECT_THAT(lines, ElementsAre("id\tit", "ok\tè", "nul\tN\uFFFDew", "", "1252\tcaff\uFFFD", "\uFFFD\t\uFFFD\uFFFD",
                                   "\uFFFDlast"));
    EXPECT_EQ(reader.LineNumber(), 7u);
    EXPECT_THAT(told, ElementsAre("2 line 3 holds a NUL character, which shows as a mark; take it out of the table",
                                  "2 line 5 is not UTF-8; save the table as UTF-8"));
    // A header in quotes is told as a warning; a text in quotes is its own.
    told.clear();
    EXPECT_THAT(EntriesOf("id\tit\nk\t\"quoted\"\n"), ElementsAre(Entry{"it", "k", "\"quoted\""}));
    // The blanks around the quoted names do not hide them from the check.
    auto source = Sources::CsvLocalizationSource(std::make_unique<StupidCsvParser>(
        TextReader(" \"id\" \t\"it\"\n\"k\"\t\"v\"\n",
                   [&](Engine::Log::Level level, std::string_view message) {
                       told.push_back(fmt::format("{} {}", static_cast<int>(level), message));
                   }),
        '\t'));
    // Nothing is done with the entries: the walk is there to make the source read, and the reading
    // raises the warning.
    for (const auto walk = source.GetEnumerator(); walk->MoveNext();) {
    }
    EXPECT_THAT(told, ElementsAre("1 line 1 has its fields in quotes, which are read as part of them; save the table "
                                  "without quotes"));
}

// The widest table that a line may hold is read, and a table as large as one may be, made of one line of tabs, is
// refused before its fields cost more than a damaged file may: a string for each of four million took 128 MiB.
TEST(ContentSourceTest, ALineOfAsManyFieldsAsMayBeIsReadAndOneOfMillionsIsRefusedCheaply) {
    std::string wide = "id";
    std::string row = "k";
    // Starts at 1 because the "id" or key already is a field. Both lines end up with 1,024 fields,
    // of which 1,023 are texts.
    for (std::size_t column = 1; column < StupidCsvParser::MaxFields; ++column) {
        wide += "\tc" + std::to_string(column);
        row += "\tv";
    }
    EXPECT_EQ(EntriesOf(wide + "\n" + row + "\n").size(), StupidCsvParser::MaxFields - 1);

    if (!CanBoundAddressSpace) GTEST_SKIP() << "the address space cannot be bounded under the sanitizers";
    // Built before the child sets its limit, so that the table itself does not count as growth.
    const std::string tabs = "id\tit\nk\t" + std::string(4 << 20, '\t');
    EXPECT_EXIT(
        {
            LimitGrowthTo(std::size_t{64} << 20);
            try {
                // Three ways out: the refusal exits with 0, a table read to its end exits with 1,
                // and running out of memory reaches neither, so only a cheap refusal passes.
                EntriesOf(tabs);
            } catch (const FormatException&) {
                std::_Exit(0);
            }
            std::_Exit(1);
        },
        testing::ExitedWithCode(0), "");
}

// A table of the largest size, of rows of any shape, read into a service: the texts of its rows cost no more than it
// does, eight times over, and a table of millions of them is refused before they cost more.
TEST(TableServiceDeathTest, ATableAsLargeAsMayBeCostsNoMoreThan32MiBWhateverItsRowsHoldAndTwelveNoMoreThan192MiB) {
    const std::size_t bytes = Engine::TextAsset::MaxBytes;
    std::string wideHeader = "id";
    for (std::size_t column = 1; column < StupidCsvParser::MaxFields; ++column)
        wideHeader += fmt::format("\tc{}", column);
    wideHeader += '\n';
    // Adds rows for as long as they fit, so the table comes as near to the bound as whole rows
    // allow. Each row carries its number in its key, which keeps the keys distinct: repeated ones
    // would replace each other and cost next to nothing. The row must not be empty, or the loop
    // would not end.
    const auto rows = [&](const std::string& header, auto row) {
        std::string table = header;
        for (std::size_t number = 0;; ++number) {
            const std::string next = row(number);
            if (table.size() + next.size() > bytes) return table;
            table += next;
        }
    };
    struct Shape {
        const char* name;
        std::string table;
    };
    // Some shapes run into the bound on texts and some do not. A row with a key of 14 digits takes
    // 17 bytes, so about 246,700 fit and are all read, just under 262,144. The rows of 1,024
    // fields would hold well over a million texts and are refused on the way.
    const Shape shapes[] = {
        {"rows of 1,024 one-letter texts",
         rows(wideHeader, [](std::size_t row) { return fmt::format("k{}{}\n", row, Repeated("\tv", 1023)); })},
        {"rows of 1,024 empty texts",
         rows(wideHeader, [](std::size_t row) { return fmt::format("k{}{}\n", row, std::string(1023, '\t')); })},
        {"rows of a key and three empty texts", rows("id\tcharacter_en\temotion_en\ttext_en\n",
                                                     [](std::size_t row) { return fmt::format("{}\t\t\t\n", row); })},
        {"rows of a long key and a text",
         rows("id\ttext_en\n", [](std::size_t row) { return fmt::format("{:014}\tv\n", row); })},
        {"rows of a key as long as a line and 1,023 texts",
         rows(wideHeader, [](std::size_t row) { return fmt::format("{:0500}{}\n", row, Repeated("\tv", 1023)); })},
        {"one row of one long text", "id\ttext_en\nk\t" + std::string(bytes - 20, 'x') + "\n"},
    };
    const auto readAll = [](std::span<const std::string> tables) {
        // All services stay alive until the process ends, so their costs add up. A deque lets one
        // be added without moving those already filled.
        std::deque<DialogueManager> services;
        for (const std::string& table : tables) {
            auto source = SourceOf(table);
            try {
                services.emplace_back("en").ReadSource(source, false);
            } catch (const FormatException&) {
                // Read up to its bound: what came before stays.
            }
        }
        // Reached when nothing but a FormatException was thrown; running out of memory would leave
        // the function before this. It also ends the process without taking the services down.
        std::_Exit(0);
    };
    if (!CanBoundAddressSpace) GTEST_SKIP() << "the address space cannot be bounded under the sanitizers";
    for (const auto& [name, table] : shapes) {
        EXPECT_EXIT(
            {
                LimitGrowthTo(std::size_t{32} << 20);
                readAll(std::span(&table, 1));
            },
            testing::ExitedWithCode(0), "")
            << name;
        // Copied before the child sets its limit, so the limit covers the services alone. It
        // leaves each of the twelve 16 MiB, half of what a single table is granted.
        const std::vector<std::string> twelve(12, table);
        EXPECT_EXIT(
            {
                LimitGrowthTo(std::size_t{192} << 20);
                readAll(twelve);
            },
            testing::ExitedWithCode(0), "")
            << name << ", twelve times";
    }
}

// Records both events of a service in one list, so a test can check their order as well as their
// number.
class TableServiceTest : public testing::Test, public Engine::Tracked {
public:
    TableServiceTest() {
        service.onLanguageChange.AddListener(this, [this](const std::string& code) { raised.push_back(code); });
        // Asks for the language at the moment of the event, which shows whether the change was
        // already made when it was raised.
        service.onLocalize.AddListener(this, [this] { raised.push_back("localize " + service.CurrentLanguage()); });
    }

    void Read(const std::string& text) {
        auto source = SourceOf(text);
        // With true the service raises onLocalize once the reading has succeeded. An exception
        // passes on to the test.
        service.ReadSource(source, true);
    }

    DialogueManager service{"en"};
    std::vector<std::string> raised;
};

TEST_F(TableServiceTest, LooksUpInTheCurrentLanguageAndFallsBackToTheKey) {
    // The key k is given twice, so its second row must win. The row "blank" has empty texts, which
    // are found as such and do not fall back to the key.
    Read("id\ttext_it\ttext_en\nk\tprimo\tfirst\nk\tciao\thello\nblank\t\t");
    EXPECT_EQ(service.GetDialogue("k", "text"), "hello");
    EXPECT_EQ(service.GetDialogue("blank", "text"), "");
    EXPECT_EQ(service.GetDialogue("K", "text"), "K");
    EXPECT_EQ(service.GetDialogue("k", "title"), "k");
    EXPECT_EQ(service.GetOrDefault("text", std::nullopt, "default"), "default");
    EXPECT_EQ(service.GetDialogueIT("k", "text"), "ciao");
    // Unlike GetDialogue, this lookup does not fall back to the key.
    EXPECT_THROW(service.GetDialogueIT("other", "text"), std::out_of_range);

    // The language is already "en", so this raises nothing. The change to "it" raises two events,
    // the code first and then the call to localize.
    service.SetCurrentLanguage("en");
    service.SetCurrentLanguage("it");
    EXPECT_EQ(service.GetDialogue("k", "text"), "ciao");
    EXPECT_THAT(raised, ElementsAre("localize en", "it", "localize it"));
}

TEST_F(TableServiceTest, AFailureKeepsWhatCameBeforeItAndRaisesNothing) {
    EXPECT_THROW(Read("id\ttext_en\na\tone\nbroken\nb\ttwo"), FormatException);
    EXPECT_EQ(service.GetDialogue("a", "text"), "one");
    EXPECT_EQ(service.GetDialogue("b", "text"), "b");

    // Applied in order until the missing language in the middle: "first" is stored, "third" is not
    // reached.
    const TableService::Translations translations{{"first", "1"}, {std::nullopt, "2"}, {"third", "3"}};
    EXPECT_THAT([&] { service.Set("k", translations, true); },
                ThrowsMessage<std::invalid_argument>(StrEq("key or language are null")));
    EXPECT_THROW(service.Set(std::nullopt, "left behind", "x", true), std::invalid_argument);
    // The last call made its language's table before it found the key missing, so "left behind" is
    // listed although it holds nothing.
    EXPECT_THAT(service.Languages(), ElementsAre("text_en", "first", "left behind"));
    EXPECT_THAT(raised, IsEmpty());
}

// What is replaced or removed is given back in time, and what stays is found as it was.
TEST_F(TableServiceTest, TextsReplacedAndRemovedOverAndOverCostNothingLastingAndLeaveTheOthersAsTheyWere) {
    Read("id\ttext_it\ttext_en\nk\tprimo\tfirst\n\tvuoto\tempty\nother\taltro\tanother\n");
    // The same table again, so that every text has been replaced once before the memory is
    // measured.
    Read("id\ttext_it\ttext_en\nk\tprimo\tfirst\n\tvuoto\tempty\nother\taltro\tanother\n");
    const std::size_t bytes = BytesInUse();
    for (int round = 0; round < 100'000; ++round) {
        // Even rounds store texts of 0 to 98 letters and odd rounds store "first". The last round,
        // 99,999, is odd, so the text ends as it began.
        service.Set("k", "text_en", round % 2 == 0 ? std::string(round % 100, 'x') : "first", false);
        service.Set("new", "text_it", round % 3 == 0 ? "" : "nuovo", false);
        EXPECT_TRUE(service.RemoveKeyFromLanguage("text_it", "new"));
    }
    // The slack of 4,096 bytes is far below one byte per round, so even the smallest loss in each
    // would show.
    EXPECT_LE(BytesInUse(), bytes + 4096);
    for (const std::string language : {"it", "en"}) {
        service.SetCurrentLanguage(language);
        const bool isItalian = language == "it";
        EXPECT_EQ(service.GetDialogue("k", "text"), isItalian ? "primo" : "first");
        // An empty key is a row key like any other.
        EXPECT_EQ(service.GetDialogue("", "text"), isItalian ? "vuoto" : "empty");
        EXPECT_EQ(service.GetDialogue("other", "text"), isItalian ? "altro" : "another");
        EXPECT_EQ(service.GetDialogue("new", "text"), "new");
    }
}

// Keys removed in any order from a crowded table leave every other key found, and can come back.
TEST_F(TableServiceTest, RemovingKeysInAnyOrderLeavesTheOthersFound) {
    constexpr int Keys = 3'000;
    for (int key = 0; key < Keys; ++key) service.Set(std::to_string(key), "text_en", fmt::format("t{}", key), false);
    std::vector<bool> isRemoved(Keys, false);
    for (int step = 0; step < Keys; ++step) {
        // 7,919 shares no factor with 3,000, so the steps reach every key exactly once in a
        // scattered order: 0, 1,919, 838 and so on.
        const int key = static_cast<int>((step * 7919L) % Keys);
        // Every third key stays, so 1,000 keys have to be found among the gaps of 2,000 removed
        // ones.
        if (key % 3 == 0) continue;
        EXPECT_TRUE(service.RemoveKeyFromLanguage("text_en", std::to_string(key)));
        isRemoved[key] = true;
    }
    for (int key = 0; key < Keys; ++key) {
        const std::string text = service.GetDialogue(std::to_string(key), "text");
        ASSERT_EQ(text, isRemoved[key] ? std::to_string(key) : fmt::format("t{}", key)) << key;
    }
    // Sets removed and remaining keys alike, so both adding again and replacing are covered.
    for (int key = 0; key < Keys; ++key) service.Set(std::to_string(key), "text_en", "back", false);
    for (int key = 0; key < Keys; ++key) ASSERT_EQ(service.GetDialogue(std::to_string(key), "text"), "back") << key;
}

TEST_F(TableServiceTest, QueriesAndRemovalsVisitTheTablesInTheOrderTheyWereMade) {
    // Creates the tables "z" and "en" in this order, which is not alphabetical, so a sorted answer
    // would fail below.
    service.Set("k", {{"z", "1"}, {"en", "2"}}, true);
    service.Set(Entry{"a", "other", "3"}, false);
    auto holders = service.LanguagesWithKey("k");
    EXPECT_THAT(std::vector(holders.begin(), holders.end()), ElementsAre("z", "en"));
    // Looks in the table named exactly like the current language, "en", with no column kind in
    // front as GetDialogue has.
    EXPECT_TRUE(service.HasCurrentLanguageKey("k"));
    // The table "a", made by the entry above, lacks the key.
    EXPECT_FALSE(service.HaveAllLanguagesKey("k"));
    EXPECT_FALSE(service.RemoveKeyFromLanguage("missing", "k"));
    // Trying to remove from a language that does not exist has not created it.
    EXPECT_FALSE(service.HasLanguage("missing"));

    EXPECT_TRUE(service.RemoveKeyFromAllLanguages("k"));
    EXPECT_TRUE(service.LanguagesWithKey("k").empty());
    service.Clear();
    // With no tables left the statement holds for all of them.
    EXPECT_TRUE(service.HaveAllLanguagesKey("k"));
    // Just the first Set asked for the event; removals and Clear raise none.
    EXPECT_THAT(raised, ElementsAre("localize en"));
}

TEST(LocalizationManagerTest, FillsPlaceholdersAndRefusesMalformedOnes) {
    LocalizationManager manager("it");
    manager.Set("score", "it", "{{{1}}} su {0}", false);
    // Doubled braces become single ones and {1} is the second argument, so the middle reads {3}.
    // The argument "{9}" is put in as it is and not searched for placeholders again.
    EXPECT_EQ(manager.GetFormatted("score", {"{9}", "3"}), "{3} su {9}");
    for (const char* format : {"{1}", "{", "{0", "}", "}0}", "{}", "{-1}", "{x}", "{99999999999999999999}"}) {
        // The key is missing, so the default serves as the format. With a single argument {1} is
        // already out of range, and the last format has an index too large for an integer.
        EXPECT_THROW(manager.GetFormattedOrDefault("missing", format, {"a"}), FormatException) << format;
    }
    EXPECT_THROW(manager.GetFormattedOrDefault("missing", std::nullopt, {}), FormatException);
}

}  // namespace
