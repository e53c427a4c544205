#include <fcntl.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <unistd.h>
#include <yaml-cpp/yaml.h>

#include <array>
#include <cstdio>

#include "Endurance/Dice.h"
#include "Engine/Core/Errors.h"
#include "Engine/Data/Assets.h"
#include "Support/HostileText.h"
#include "Support/Memory.h"
#include "Support/ScratchFolder.h"

using namespace Engine;
using testing::HasSubstr;

namespace {

// What a damaged file may cost beyond what is already in use.
constexpr std::size_t BudgetBytes = 64 * MiB;

// Ends the process with 0 when the load ends in a refusal that says this, or in any refusal of the content or none when
// there is no complaint, and tells how it ended otherwise.
template <class Load>
[[noreturn]] void EndWith(const Load& load, const std::string& complaint) {
    try {
        load();
        if (complaint.empty()) std::_Exit(0);
        std::fputs("it was read", stderr);
    } catch (const ContentError& error) {
        if (std::string_view(error.what()).find(complaint) != std::string_view::npos) std::_Exit(0);
        std::fputs(error.what(), stderr);
    } catch (const std::exception& error) {
        std::fputs(error.what(), stderr);
    }
    std::_Exit(1);
}

// Writes YAML of every style from a seed: block and flow collections, plain texts over many lines whose lines begin
// with any indicator, quoted and block texts, comments, anchors, aliases and tags.
class YamlWriter {
public:
    explicit YamlWriter(unsigned seed) : dice(seed) {}

    // A document of at least this many bytes: a list of values as long as it takes, or else any value.
    std::string Document(std::size_t leastBytes) {
        std::string text = dice.OneIn(4) ? Comments(0) : "";
        if (dice.OneIn(6)) text += dice.OneIn(2) ? "%YAML 1.2\n---\n" : "---\n";
        if (leastBytes > 0) {
            while (text.size() < leastBytes) text += Item(0, 1);
            return text;
        }
        switch (dice.Below(4)) {
            case 0: return text + Map(0, 0);
            case 1: return text + Sequence(0, 0);
            case 2: return text + Flow(0) + "\n";
            default: return text + Value(-1, 0).substr(1);
        }
    }

private:
    static constexpr int MaxDepth = 5;
    static constexpr std::string_view Indicators = "[]{}\"'#&*!|>%@`-?:,";
    // A plain text's next line may begin with any of them but "#", which begins a comment and so ends the text.
    static constexpr std::string_view LineStarts = "[]{}\"'&*!|>%@`-?:,";

    static std::string Spaces(int count) { return std::string(static_cast<std::size_t>(std::max(count, 0)), ' '); }

    std::string Word() {
        static constexpr std::string_view Words[] = {"lantern", "wolf",          "a",   "zero", "x1", "Pietra",
                                                     "città",   "0.5",           "yes", "null", "~",  "true",
                                                     "-1",      "card12#Reveal", "a-b", "a:b"};
        return std::string(dice.AnyOf(Words));
    }

    // What a comment or a text may hold: words, brackets and quotes.
    std::string Words(std::size_t count) {
        static constexpr std::string_view Parts[] = {"word", "[",  "{", "]", "}", "\"", "'",  ",",  "&x",
                                                     "*x",   "!t", "%", "@", "|", ">",  "a-", "?a", "x:y"};
        std::string text = Word();
        for (std::size_t part = 0; part < count; ++part) text += std::string(" ") + std::string(dice.AnyOf(Parts));
        return text;
    }

    std::string Comments(int indent) {
        std::string text;
        for (std::size_t line = dice.Below(3); line > 0; --line)
            text += dice.OneIn(3) ? "\n" : Spaces(indent) + "# " + Words(dice.Below(6)) + "\n";
        return text;
    }

    std::string LineEnd() { return dice.OneIn(5) ? "  # " + Words(dice.Below(5)) + "\n" : "\n"; }

    std::string Key() {
        const std::string name = fmt::format("k{}", keys++);
        switch (dice.Below(6)) {
            case 0: return "\"" + name + " [{\"";
            case 1: return "'" + name + " it''s'";
            default: return name;
        }
    }

    // A plain text whose next lines, each indented past the collection's, begin with any character at all.
    std::string PlainLines(int indent) {
        std::string text = " " + Word();
        for (std::size_t line = 1 + dice.Below(4); line > 0; --line) {
            text += "\n" + Spaces(indent + 1 + static_cast<int>(dice.Below(3)));
            if (dice.OneIn(5)) {
                text += Repeated(dice.OneIn(2) ? "[" : "{", 1 + dice.Below(150));
            } else {
                text += dice.AnyOf(LineStarts);
                text += "see the note";
                if (dice.OneIn(2)) text += " [1 {2 \"3 '4";
            }
        }
        return text + "\n";
    }

    // Over lines that begin with any character, the quote itself written as it must be inside.
    std::string Quoted(int indent, char quote, std::string_view inside) {
        std::string text = Words(dice.Below(4));
        for (std::size_t line = dice.Below(3); line > 0; --line) {
            if (quote == '"' && dice.OneIn(2)) text += "\\";
            text += "\n" + Spaces(indent + 1) + dice.AnyOf(Indicators) + "x";
        }
        std::string quoted = std::string(" ") + quote;
        for (const char character : text)
            quoted += character == quote ? std::string(inside) : std::string(1, character);
        return quoted + (quote == '"' ? R"( \" \\ \n \t \x41 \u00e9")" : " it''s'") + LineEnd();
    }

    std::string BlockText(int indent) {
        std::string text = dice.OneIn(2) ? " |" : " >";
        text += dice.AnyOf(std::array<std::string_view, 3>{"", "-", "+"});
        // Counted from the collection's column, which a text that is the whole file lacks.
        const bool isIndentGiven = indent >= 0 && dice.OneIn(4);
        if (isIndentGiven) text += "2";
        text += LineEnd();
        const int lines = static_cast<int>(1 + dice.Below(4));
        for (int line = 0; line < lines; ++line) {
            if (line > 0 && dice.OneIn(4)) {
                text += "\n";
                continue;
            }
            const int more = isIndentGiven || line == 0 ? 0 : static_cast<int>(dice.Below(2));
            text += Spaces(indent + 2 + more) + std::string(1, dice.AnyOf(Indicators)) + Words(dice.Below(5)) + "\n";
        }
        return text;
    }

    // Items apart by commas, on one line or over several.
    std::string Flow(int depth) {
        const bool isMap = dice.OneIn(2);
        const bool isOverLines = dice.OneIn(3);
        std::string text = isMap ? "{" : "[";
        for (std::size_t item = 0, count = dice.Below(5); item < count; ++item) {
            if (item > 0) text += isOverLines ? (dice.OneIn(3) ? ",  # note\n   " : ",\n   ") : ", ";
            if (isMap) text += Key() + ": ";
            text += FlowValue(depth + 1);
        }
        return text + (isMap ? "}" : "]");
    }

    std::string FlowValue(int depth) {
        switch (depth < MaxDepth ? dice.Below(7) : 3 + dice.Below(4)) {
            case 0:
            case 1: return Flow(depth);
            case 2: return Anchored(Flow(depth));
            case 3: return "'[x, ''{y'''";
            case 4: return "\"]{\\\" ,\"";
            case 5: return Alias(Word());
            default: return dice.OneIn(4) ? "!t " + Word() : Word();
        }
    }

    // Names the value, to be repeated by an alias later.
    std::string Anchored(std::string value) {
        anchors.push_back(fmt::format("a{}", anchors.size()));
        return "&" + anchors.back() + " " + value;
    }

    std::string Alias(std::string otherwise) {
        return anchors.empty() ? otherwise : "*" + anchors[dice.Below(anchors.size())];
    }

    // What follows "key:" or "-" of a collection whose column is indent, up to the end of its last line.
    std::string Value(int indent, int depth) {
        switch (depth < MaxDepth ? dice.Below(13) : 3 + dice.Below(8)) {
            case 0: return "\n" + Map(indent + 2, depth + 1);
            case 1: return "\n" + Sequence(indent + 2, depth + 1);
            case 2: {
                const std::string name = fmt::format("a{}", anchors.size());
                const std::string text = " &" + name + "\n" + Map(indent + 2, depth + 1);
                anchors.push_back(name);
                return text;
            }
            case 3: return " " + Flow(depth) + LineEnd();
            case 4: return PlainLines(indent);
            case 5: return Quoted(indent, '\'', "''");
            case 6: return Quoted(indent, '"', "\\\"");
            case 7: return BlockText(indent);
            case 8: return " " + Alias(Word()) + LineEnd();
            case 9: return dice.OneIn(2) ? "\n" : " ~\n";
            case 10: return " " + Anchored(dice.OneIn(2) ? "!!str " + Word() : Word()) + LineEnd();
            default: return " " + Word() + LineEnd();
        }
    }

    std::string Map(int indent, int depth) {
        std::string text;
        for (std::size_t entry = 1 + dice.Below(4); entry > 0; --entry)
            text += Comments(indent) + Spaces(indent) + Key() + ":" + Value(indent, depth);
        return text;
    }

    std::string Item(int indent, int depth) {
        if (!dice.OneIn(4)) return Comments(indent) + Spaces(indent) + "-" + Value(indent, depth);
        // A map that begins on the item's own line.
        std::string text = Spaces(indent) + "- " + Key() + ":" + Value(indent + 2, depth + 1);
        for (std::size_t entry = dice.Below(3); entry > 0; --entry)
            text += Spaces(indent + 2) + Key() + ":" + Value(indent + 2, depth + 1);
        return text;
    }

    std::string Sequence(int indent, int depth) {
        std::string text;
        for (std::size_t item = 1 + dice.Below(4); item > 0; --item) text += Item(indent, depth);
        return text;
    }

    Dice dice;
    std::size_t keys = 0;
    std::vector<std::string> anchors;
};

// The first difference between what the library reads and what the game reads, or nothing.
std::string DifferenceBetween(const YAML::Node& expected, const Node& actual, const std::string& where) {
    const auto differs = [&](std::string_view what) { return fmt::format("{}: {}", where, what); };
    switch (expected.Type()) {
        case YAML::NodeType::Null: return actual.kind == Node::Kind::Nothing ? "" : differs("not null");
        case YAML::NodeType::Scalar:
            if (actual.kind != Node::Kind::Scalar) return differs("not a text");
            return actual.text == expected.Scalar() ? "" : differs(actual.text + " for " + expected.Scalar());
        case YAML::NodeType::Sequence:
            if (actual.kind != Node::Kind::List || actual.items.size() != expected.size()) return differs("the list");
            for (std::size_t item = 0; item < actual.items.size(); ++item) {
                const std::string difference =
                    DifferenceBetween(expected[item], actual.items[item], fmt::format("{}[{}]", where, item));
                if (!difference.empty()) return difference;
            }
            return "";
        case YAML::NodeType::Map: {
            if (actual.kind != Node::Kind::Map || actual.items.size() != expected.size()) return differs("the map");
            std::size_t item = 0;
            for (const auto& entry : expected) {
                const Node& value = actual.items[item++];
                if (value.key != entry.first.Scalar()) return differs("the key " + value.key);
                const std::string difference = DifferenceBetween(entry.second, value, where + "." + value.key);
                if (!difference.empty()) return difference;
            }
            return "";
        }
        default: return differs("undefined");
    }
}

struct Damage {
    const char* shape;
    std::string text;
    std::string complaint;
};

TEST(DocumentDeathTest, ADamagedFileIsRefusedBeforeItCostsMoreThan64MiB) {
    if (!CanBoundAddressSpace) GTEST_SKIP() << "the address space cannot be bounded under the sanitizers";
    std::string laughs = "a0: &a0 [x, x, x, x, x, x, x, x, x, x]\n";
    for (int level = 1; level < 10; ++level)
        laughs +=
            fmt::format("a{}: &a{} [{}*a{}]\n", level, level, Repeated(fmt::format("*a{}, ", level - 1), 9), level - 1);
    std::string stairs;
    for (int step = 0; step < 1000; ++step) stairs += std::string(step, ' ') + "k:\n";
    // The parser holds all that it reads until it knows whether the list that begins the item is a key.
    const std::string held = "- {";
    const std::string tooMany = "boards/Bad.yaml:1: more than 65536 brackets, commas, quotes and other marks";
    const Damage damages[] = {
        {"brackets", Repeated("[", 4 * MiB), "boards/Bad.yaml: the file is larger than 1048576 bytes"},
        {"brackets within the size", Repeated("[", MiB), tooMany},
        {"brackets within the bound", Repeated("[", 60'000), "boards/Bad.yaml:1: the lists and maps nest more than"},
        {"braces over lines", Repeated("{a:\n", MiB / 4), tooMany},
        {"a wide list", "cardTypes: [" + Repeated("\"\", ", 200'000) + "]", "boards/Bad.yaml:1: the file is too large"},
        {"an unclosed list", "cardTypes: [\n" + Repeated("a,\n", 300'000), "the file is too large"},
        {"a held map", held + Repeated("a,", 300'000), tooMany},
        {"a held map within the bound", held + Repeated("a,", 65'000) + "}", "the key a is repeated"},
        {"a held map of keys within the bound", held + Repeated("a: ,", 32'000) + "}", "the key a is repeated"},
        {"a held list of quotes", "- [" + Repeated("\"\",", 100'000), tooMany},
        {"a held list of anchors", "- [" + Repeated("&a ", 300'000), tooMany},
        {"a held list of tags", "- [" + Repeated("!t ", 300'000), tooMany},
        // Where a plain text's next line begins with a quote or a bracket, as a scan of the file would misread.
        {"brackets behind a quote on a text's next line",
         "rows: 9\nnote: a text\n  \"that goes on\n" + Repeated("[", 732 * KiB), "boards/Bad.yaml:2: more than 65536"},
        {"braces behind a bracket on a text's next line", "- text: a\n   {see the note\n- {" + Repeated("a,", 400'000),
         "boards/Bad.yaml:1: more than 65536"},
        {"anchors line after line", Repeated("&a x\n", 200'000), "more than 65536"},
        {"block texts after an anchor", Repeated("&a |\n x\n", 100'000), "more than 65536"},
        {"ends of documents in a list", "- [a\n" + Repeated("...\nb\n", 170'000), "more than 65536"},
        {"comments in a list", "- [a\n" + Repeated(" b #\n", 200'000), "more than 65536"},
        {"a directive of many words", "%TAG" + Repeated(" x", 500'000) + "\n--- a\n", ""},
        {"a long text aliased",
         fmt::format("a: &a \"{}\"\nb: [{}*a]\n", std::string(MiB / 2, 'x'), Repeated("*a, ", 200)),
         "boards/Bad.yaml:2: the file is too large"},
        {"aliases of aliases", laughs, "the file is too large"},
        {"many items", Repeated("-\n", MiB / 2), "the file is too large"},
        {"a stair of keys", stairs, "boards/Bad.yaml:100: the lists and maps nest more than 100 deep"},
        {"a huge text", "cardTypes: \"" + std::string(3 * MiB, '#') + "\"", "the file is larger than"},
    };
    for (const auto& [shape, text, complaint] : damages) {
        ASSERT_LE(text.size(), 4 * MiB);
        EXPECT_EXIT(
            {
                LimitGrowthTo(BudgetBytes);
                EndWith([&] { Document::Parse("boards/Bad.yaml", text); }, complaint);
            },
            testing::ExitedWithCode(0), "")
            << shape;
    }
}

// Whatever a file hides its brackets behind, and whichever pieces of tokens it is made of.
TEST(DocumentDeathTest, AFileOfRunsOfAnyPiecesCostsNoMoreThan64MiB) {
    if (!CanBoundAddressSpace) GTEST_SKIP() << "the address space cannot be bounded under the sanitizers";
    for (unsigned seed = 1; seed <= 24; ++seed) {
        const std::string text = HostileYaml(seed, Document::MaxBytes);
        EXPECT_EXIT(
            {
                LimitGrowthTo(BudgetBytes);
                EndWith([&] { Document::Parse("boards/Bad.yaml", text); }, "");
            },
            testing::ExitedWithCode(0), "")
            << "seed " << seed;
    }
}

// A sparse file says it is huge; it must be refused before any of it is read.
TEST(DocumentDeathTest, AFileLargerThanItsKindAllowsIsNotRead) {
    if (!CanBoundAddressSpace) GTEST_SKIP() << "the address space cannot be bounded under the sanitizers";
    const ScratchFolder folder;
    std::filesystem::create_directories(folder / "scenes");
    std::filesystem::create_directories(folder / "text");
    for (const char* name : {"scenes/Huge.yaml", "text/huge_it.tsv"}) {
        const int file = open((folder / name).c_str(), O_CREAT | O_WRONLY, 0600);
        ASSERT_EQ(ftruncate(file, std::int64_t{8} << 30), 0);
        close(file);
    }
    const ContentFiles files({folder.path});
    AssetLibrary assets(files);
    EXPECT_EXIT(
        {
            LimitGrowthTo(BudgetBytes);
            EndWith([&] { assets.Parsed("scenes/Huge.yaml"); }, "scenes/Huge.yaml: the file is larger than");
        },
        testing::ExitedWithCode(0), "");
    // A table is left out, and the game goes on without its texts.
    EXPECT_EXIT(
        {
            LimitGrowthTo(BudgetBytes);
            std::_Exit(assets.Load<TextAsset>("huge_it")->isLeftOut ? 0 : 1);
        },
        testing::ExitedWithCode(0),
        "text/huge_it.tsv: the file is larger than 4194304 bytes, so its texts are left out");
}

TEST(DocumentTest, ARepeatedKeyIsFoundAmongManyAndOnlyInItsOwnMap) {
    std::string keys;
    for (int key = 0; key < 60'000; ++key) keys += fmt::format("k{}: {{k{}: 1}}\n", key, key % 7);
    EXPECT_EQ(Document::Parse("boards/Many.yaml", keys).root.items.size(), 60'000u);
    EXPECT_THAT(
        [&] { Document::Parse("boards/Many.yaml", keys + "k123: 2\n"); },
        testing::ThrowsMessage<LocatedContentError>(HasSubstr("boards/Many.yaml:60001: the key k123 is repeated")));
}

// Brackets in plain, quoted and block texts and in comments begin no list, however long the file.
TEST(DocumentTest, ALargeFileWhoseTextsHoldBracketsIsRead) {
    const std::string item = R"(- name: Row [1 {
  quoted: "[[{ \" ["
  single: '[ it''s {'
  note: |
    [[[[ {{{{
     ]] {
  # [[[[ {{{{
  cells: [a, "]", '}', b]  # ]]]
)";
    const Document document = Document::Parse("scenes/Long.yaml", Repeated(item, 6'000));
    ASSERT_GT(6'000 * item.size(), MiB / 2);
    ASSERT_EQ(document.root.items.size(), 6'000u);
    const Node& last = document.root.items.back();
    EXPECT_EQ(last.Find("name")->text, "Row [1 {");
    EXPECT_EQ(last.Find("quoted")->text, "[[{ \" [");
    EXPECT_EQ(last.Find("single")->text, "[ it's {");
    EXPECT_EQ(last.Find("note")->text, "[[[[ {{{{\n ]] {\n");
    EXPECT_EQ(last.Find("cells")->items.at(2).text, "}");
}

// A bound is a promise both ways: a text whose next line begins with a bracket or a quote, a list in brackets longer
// than 64 KiB, one that the parser reads whole just within its bound, and a text as long as a file may be are read as
// the library reads them.
TEST(DocumentTest, AnHonestFileNearABoundIsRead) {
    const std::string object = "- name: Row\n  cells: [a, \"b\", {c: d}]\n  note: |\n    [[ {{\n";
    const struct {
        const char* shape;
        std::string text;
        std::size_t items;
    } honest[] = {
        {"a heading whose text goes on with a brace, in a large scene",
         "- name: Heading\n  text: The lantern\n    {see the note\n" + Repeated(object, 2'500), 2'501},
        {"a text that goes on with a row of brackets", "- text: The lantern\n   " + std::string(120, '[') + "\n", 1},
        {"a text that goes on with a quote", "- text: The lantern\n   \"is lit\n" + Repeated(object, 2'500), 2'501},
        {"a list of a key, far longer than 64 KiB", "- cardTypes: [" + Repeated("card1, ", 60'000) + "card1]\n", 1},
        {"a text as long as a file may be, of prose as the dialogues write it",
         "- text: |\n" +
             Repeated("    The lantern is lit and the wolf is gone, she says to the boy at the door.\n", 13'400),
         1},
        {"a list that is an item, of 57,000 marks", "- [" + Repeated("card1, ", 56'990) + "card1]\n", 1},
    };
    for (const auto& [shape, text, items] : honest) {
        ASSERT_LE(text.size(), Document::MaxBytes) << shape;
        ASSERT_NO_THROW(YAML::Load(text)) << shape;
        try {
            const Document document = Document::Parse("scenes/Honest.yaml", text);
            EXPECT_EQ(document.root.items.size(), items) << shape;
            EXPECT_EQ(DifferenceBetween(YAML::Load(text), document.root, "the file"), "") << shape;
        } catch (const ContentError& error) {
            ADD_FAILURE() << shape << ": " << error.what();
        }
    }
}

// No document within the size bound that the library reads is refused, or read otherwise, whatever its style; a few
// of them are lists of such values as long as the size allows.
TEST(DocumentTest, WhatTheLibraryReadsIsReadAlikeInEveryStyle) {
    constexpr unsigned Documents = 3'000;
    constexpr unsigned LargeEvery = 500;
    unsigned valid = 0;
    unsigned large = 0;
    for (unsigned seed = 1; seed <= Documents; ++seed) {
        const std::size_t leastBytes = seed % LargeEvery == 0 ? seed / LargeEvery * 160 * KiB : 0;
        const std::string text = YamlWriter(seed).Document(leastBytes);
        ASSERT_LE(text.size(), Document::MaxBytes);
        YAML::Node expected;
        try {
            expected = YAML::Load(text);
        } catch (const YAML::Exception&) {
            continue;
        }
        ++valid;
        large += leastBytes > 0;
        try {
            const std::string difference =
                DifferenceBetween(expected, Document::Parse("scenes/Any.yaml", text).root, "the file");
            ASSERT_EQ(difference, "") << "seed " << seed << ":\n" << text.substr(0, 4 * KiB);
        } catch (const ContentError& error) {
            FAIL() << "seed " << seed << ": " << error.what() << "\n" << text.substr(0, 4 * KiB);
        }
    }
    // Else the writer writes what no one would.
    EXPECT_GT(valid, Documents * 9 / 10);
    EXPECT_GT(large, 0u);
}

}  // namespace
