#include <fmt/core.h>

#include "App/Startup.h"
#include "Endurance/EnduranceTest.h"
#include "Endurance/Monkey.h"
#include "Endurance/Referee.h"
#include "Support/HostileText.h"

using namespace Engine;

namespace {

constexpr int MonkeyInputs = 8;

// A content file, and where the game reads it.
struct Target {
    std::string_view path;
    std::string_view scene;
    Chapter chapter{1, 1};
};

constexpr Target BoardFiles[] = {{"boards/Run1_Chapter1.yaml", "Run", {1, 1}},
                                 {"boards/Run2_Chapter3.yaml", "Run", {2, 3}},
                                 {"boards/Test.yaml", "Run", {0, 0}}};
constexpr Target SceneFiles[] = {{"scenes/MainMenu.yaml", "MainMenu"},
                                 {"scenes/Run.yaml", "Run"},
                                 {"scenes/Dialogue.yaml", "Dialogue"},
                                 {"scenes/ChapterTitleScene.yaml", "ChapterTitleScene"}};
constexpr Target TemplateFiles[] = {{"templates/board/Card.yaml", "Run"},
                                    {"templates/run/Interface.yaml", "Run"},
                                    {"templates/menu/Sheet.yaml", "MainMenu"}};
constexpr Target TableFiles[] = {{"text/cards_en.tsv", "Run"},
                                 {"text/interface_it.tsv", "MainMenu"},
                                 {"text/dialogues_en.tsv", "Dialogue"},
                                 {"text/chapters_it.tsv", "ChapterTitleScene"}};

// The short form takes each shape at its worst, the long one at any size.
std::size_t SizeFor(Dice& dice, std::size_t least, std::size_t most) {
    if (!Rounds::AreAskedFor() || dice.OneIn(4)) return most;
    return least + dice.Below(most - least + 1);
}

// A text of a shape that someone who wants to break the game would write, from the file that it replaces.
struct Shape {
    const char* name;
    bool isTable;
    std::string (*make)(const std::string& original, Dice& dice);
};

const Shape HostileShapes[] = {
    // As many keys as the bounds let through: a repeated one is looked for among all of them.
    {"many keys", false,
     [](const std::string&, Dice& dice) {
         std::string text;
         for (std::size_t key = 0, count = SizeFor(dice, 1000, 160'000); key < count; ++key) {
             // Short names, in as many digits as it takes, to fit as many keys as the tree may hold.
             std::string name;
             for (std::size_t rest = key; name.empty() || rest > 0; rest /= 62) {
                 name += "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"[rest % 62];
             }
             text += name + ":\n";
         }
         return dice.OneIn(3) ? text + "7:\n" : text;
     }},
    {"deep brackets", false,
     [](const std::string&, Dice& dice) {
         return Repeated(dice.OneIn(2) ? "[" : "{a: ", SizeFor(dice, 101, 3 * MiB) / (dice.OneIn(2) ? 1 : 4));
     }},
    {"deep indentation", false,
     [](const std::string&, Dice& dice) {
         std::string text;
         const bool isList = dice.OneIn(2);
         for (std::size_t step = 0, count = SizeFor(dice, 101, 1500); step < count; ++step) {
             text += std::string(step, ' ') + (isList ? "- k:\n" : "k:\n");
         }
         return text;
     }},
    {"dashes on a line", false,
     [](const std::string&, Dice& dice) { return Repeated("- ", SizeFor(dice, 101, MiB)) + "x\n"; }},
    {"a wide list", false,
     [](const std::string&, Dice& dice) {
         return "cardTypes: [" + Repeated("card1, ", SizeFor(dice, 10 * KiB, 300 * KiB)) + (dice.OneIn(2) ? "]" : "");
     }},
    {"aliases of a long text", false,
     [](const std::string&, Dice& dice) {
         const std::string text(SizeFor(dice, KiB, MiB), '#');
         return fmt::format("a: &a \"{}\"\nb: [{}*a]\n", text, Repeated("*a, ", SizeFor(dice, 10, 1000)));
     }},
    {"aliases of aliases", false,
     [](const std::string&, Dice& dice) {
         std::string text = "a0: &a0 [card1, card1, card1, card1, card1, card1, card1, card1, card1, card1]\n";
         for (std::size_t level = 1, count = SizeFor(dice, 3, 12); level < count; ++level) {
             text += fmt::format("a{}: &a{} [{}*a{}]\n", level, level, Repeated(fmt::format("*a{}, ", level - 1), 9),
                                 level - 1);
         }
         return text;
     }},
    // A text that goes on over lines that begin as a list, a map or a quoted text would: the file is read as a file of
    // its kind is.
    {"a text over lines", false,
     [](const std::string& original, Dice& dice) {
         std::string text = original.starts_with("-") ? "- name: Note\n  note: The lantern" : "note: The lantern";
         const std::string lineStarts[] = {"{see the note", "[1", "\"quoted", "'it", "&x *y !z", std::string(150, '[')};
         for (std::size_t line = SizeFor(dice, 1, 2000); line > 0; --line) text += "\n    " + dice.AnyOf(lineStarts);
         return dice.OneIn(2) ? text + "\n" + original : original + "\n" + text + "\n";
     }},
    // Brackets where a scan of the file would take them for a text, behind a text's next line that begins with a
    // quote: the parser holds them all unread until it knows what the list is.
    {"brackets behind a text", false,
     [](const std::string&, Dice& dice) {
         const std::string hidden = dice.OneIn(2) ? "\"that goes on" : "{see the note";
         const std::string brackets = dice.OneIn(2) ? "[" : "{a,";
         return "rows: 9\nnote: a text\n  " + hidden + "\n" +
                Repeated(brackets, SizeFor(dice, 100, MiB - 100) / brackets.size());
     }},
    // A list in brackets that is an item of a list, which the parser reads whole: as many marks as the bound lets
    // through, or more.
    {"a held list", false,
     [](const std::string& original, Dice& dice) {
         const bool isMap = dice.OneIn(2);
         std::string text = original.starts_with("-") ? original : "";
         text += isMap ? "- {" : "- [";
         for (std::size_t item = 0, count = SizeFor(dice, 1000, 70'000); item < count; ++item) {
             text += isMap ? fmt::format("k{}: ,", item) : "card1,";
         }
         return dice.OneIn(3) ? text : text + (isMap ? "}\n" : "]\n");
     }},
    {"runs of any pieces of tokens", false,
     [](const std::string&, Dice& dice) {
         return HostileYaml(static_cast<unsigned>(dice.Below(1'000'000)), SizeFor(dice, 10 * KiB, MiB));
     }},
    // As many objects as a file may hold, each found by its name from the one before and each enrolled among the
    // colliders: a scene of thousands of objects loads in time linear in its size.
    {"many objects", false,
     [](const std::string& original, Dice& dice) {
         const bool isScene = original.starts_with("-");
         std::string text = isScene ? "- name: Many\n  children:\n" : "name: Many\nchildren:\n";
         const std::size_t count = SizeFor(dice, 100, 13'000);
         for (std::size_t object = 0; object < count; ++object) {
             text += fmt::format("  - {{name: O{}, Image: {{}}, BoxCollider: {{}}, Toggle: {{checkMark: $O{}}}}}\n",
                                 object, (object + 1) % count);
         }
         return text;
     }},
    // Larger than the bound, or just within it, in one text or in a comment after the file.
    {"a huge file", false,
     [](const std::string& original, Dice& dice) {
         const std::size_t size = SizeFor(dice, MiB, 3 * MiB);
         if (dice.OneIn(2)) return "cardTypes: \"" + std::string(size, dice.OneIn(2) ? '#' : 'x') + "\"\n";
         return original + "\n# " + std::string(size, '[') + "\n";
     }},
    {"many rows", true,
     [](const std::string& original, Dice& dice) {
         std::string text = original.substr(0, original.find('\n') + 1);
         const std::size_t tabs = static_cast<std::size_t>(std::ranges::count(text, '\t'));
         // As many as the bound lets through, each a text of its own.
         const std::size_t bytes = SizeFor(dice, 10 * KiB, TextAsset::MaxBytes);
         for (std::size_t row = 0; text.size() + 20 + tabs < bytes; ++row) {
             text += fmt::format("{}{}\n", row, std::string(tabs, '\t'));
         }
         return text;
     }},
    // Just within the bound, or past it, which leaves the table out.
    {"a huge table", true,
     [](const std::string& original, Dice& dice) {
         const std::size_t size = SizeFor(dice, 100 * KiB, TextAsset::MaxBytes - original.size() - 6) +
                                  (dice.OneIn(4) ? dice.Between(1, 100) : 0);
         if (dice.OneIn(2)) return original + "long\t" + std::string(size, dice.OneIn(2) ? '\t' : 'x') + "\n";
         return original + Repeated(original.substr(original.find('\n') + 1), size / original.size());
     }},
    // The texts of a long story, of exactly the bound or a byte more.
    {"a long honest table", true,
     [](const std::string& original, Dice& dice) {
         const std::size_t columns =
             static_cast<std::size_t>(std::ranges::count(original.substr(0, original.find('\n')), '\t'));
         const std::string cells = Repeated("\tAnd so the tale went on, as it was printed", columns);
         std::string text = original;
         for (std::size_t row = 0; text.size() + 2 * cells.size() < TextAsset::MaxBytes; ++row) {
             text += fmt::format("page{}{}\n", row, cells);
         }
         const std::size_t size = TextAsset::MaxBytes + (dice.OneIn(2) ? 1 : 0);
         return text + "end" + std::string(columns, '\t') + std::string(size - text.size() - 4 - columns, 'z') + "\n";
     }},
    // As many texts as the bound lets through, in rows as wide as a line may be: one letter each, or none.
    {"many texts", true,
     [](const std::string&, Dice& dice) {
         const std::string texts = Repeated(dice.OneIn(2) ? "\tv" : "\t", 1023);
         std::string text = "id";
         for (int column = 1; column < 1024; ++column) text += fmt::format("\tc{}", column);
         text += '\n';
         for (std::size_t row = 0, bytes = SizeFor(dice, 10 * KiB, TextAsset::MaxBytes);
              text.size() + texts.size() + 20 < bytes; ++row) {
             text += fmt::format("{}{}\n", row, texts);
         }
         return text;
     }},
    // As spreadsheets save a table: in UTF-16 either way round, in Windows-1252, or with every field in quotes.
    {"a table as a spreadsheet saves it", true,
     [](const std::string& original, Dice& dice) {
         switch (dice.Below(3)) {
             case 0: return Utf16Of(original, dice.OneIn(2));
             case 1: return Windows1252Of(original);
             default:
                 std::string quoted = "\"";
                 for (const char character : original) {
                     quoted += character == '\t' ? "\"\t\"" : character == '\n' ? "\"\n\"" : std::string(1, character);
                 }
                 if (quoted.ends_with("\n\"")) quoted.pop_back();
                 return quoted;
         }
     }},
};

// Each round lays one shape over three files in turn, each in a world of its own, and starts the game where that
// file matters. The file is refused with its name, or played; nothing crashes, hangs or leaves the engine. A table,
// however large or broken, is always played.
class HostileFileTest : public EnduranceTest {
public:
    void PlayRound(unsigned seed) {
        Dice dice(seed);
        const Shape& shape = HostileShapes[seed % std::size(HostileShapes)];
        SCOPED_TRACE(shape.name);
        const std::vector<Target> targets =
            shape.isTable ? std::vector{dice.AnyOf(TableFiles), dice.AnyOf(TableFiles)}
                          : std::vector{dice.AnyOf(BoardFiles), dice.AnyOf(SceneFiles), dice.AnyOf(TemplateFiles)};
        for (const Target& target : targets) {
            SCOPED_TRACE(target.path);
            BeginRound(seed);
            Dice points(seed);
            SaveGameAt(target.chapter, points);
            const std::string path(target.path);
            const std::string text = shape.make(world->Files().Read(path), dice);
            AddFile(path, text);

            std::optional<Referee> referee;
            if (path.starts_with("boards/")) referee.emplace(tally);
            const bool isPlayed = App::LoadFirstScenes(std::string(target.scene));
            if (isPlayed) {
                Monkey monkey(static_cast<unsigned>(dice.Below(1'000'000)), World::MaxFrameSeconds);
                for (int left = MonkeyInputs; left > 0; --left) monkey.Act();
                if (referee) referee->LeaveAlone([this] { Step(6); });
                ++played;
            } else {
                ++refused;
                EXPECT_THAT(log.errors, testing::Contains(testing::HasSubstr(path))) << "the error names no file";
            }
            // A table is never worse off for being large than for being malformed.
            EXPECT_TRUE(isPlayed || !shape.isTable) << "a table of " << text.size() << " bytes stopped the game";
            // A well-formed file may still say what the game does not expect, and that need not name it.
            for (const std::string& error : log.errors) {
                if (error.find("csv ") != std::string::npos || error.find("left out") != std::string::npos ||
                    error.find("not UTF-8") != std::string::npos) {
                    EXPECT_THAT(error, testing::HasSubstr(path));
                }
            }
            world.reset();
            log.errors.clear();
            log.messages.clear();
        }
    }

    Tally tally;
    int refused = 0;
    int played = 0;
};

TEST_F(HostileFileTest, AFileOfAHostileShapeIsRefusedByNameOrPlayedWithoutACrashOrAHang) {
    Rounds{.shortForm = static_cast<int>(std::size(HostileShapes)), .longForm = 400}.Play(
        [this](unsigned seed) { PlayRound(seed); });
    if (!Rounds::AreAskedFor()) return;
    fmt::print("{} hostile files: {} refused, {} played\n", refused + played, refused, played);
}

}  // namespace
