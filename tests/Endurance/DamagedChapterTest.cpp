#include "Endurance/EnduranceTest.h"
#include "Endurance/Monkey.h"
#include "Endurance/Mutation.h"
#include "Endurance/Referee.h"
#include "Orvik/Localization/ChapterManager.h"

using namespace Engine;

namespace {

constexpr int InputsAfterwards = 40;
// Those of the run scene alone: the title and the menu share the others.
constexpr std::array TemplateFolders{"templates/board", "templates/run"};

// Each round spoils one file that a chapter is built from and opens that chapter by its title, as the menu and the end
// of a chapter do. The player must always end in the chapter or in the main menu, with something to tap.
class DamagedChapterTest : public EnduranceTest {
public:
    enum class Part { Board, Template, RunScene, Environment };

    void PlayRound(unsigned seed) {
        Dice dice(seed);
        BeginRound(seed, dice);
        LoadApplication();
        const Chapter chapter = BoardNumber(dice.Below(StoryChapters.size() + TestBoards.size()));
        SaveGameAt(chapter, dice);

        const auto part = static_cast<Part>(seed % 4);
        const std::string path = PathOf(part, chapter, dice);
        if (path.empty()) return;
        const std::string damage = Spoil(world->Files().Read(path), part, dice);
        SCOPED_TRACE(fmt::format("{} for chapter {}.{}", path, chapter.run, chapter.number));
        AddFile(path, damage);

        Referee referee(tally);
        ASSERT_TRUE(Scenes().LoadNow("ChapterTitleScene"));
        referee.LeaveAlone([this] { Step(6); });
        Judge(part, path);

        Monkey monkey(seed, World::MaxFrameSeconds);
        monkey.afterEachFrame = [&] { referee.Check(); };
        for (int left = InputsAfterwards; left > 0; --left) monkey.Act();
        referee.LeaveAlone([&] { monkey.Rest(4); });
        log.errors.clear();
        log.messages.clear();
    }

    void Judge(Part part, const std::string& path) {
        const auto isNamed = [&](bool byTheRunScene) {
            return std::ranges::any_of(log.errors, [&](const std::string& error) {
                return error.find(path + ":") != std::string::npos &&
                       (!byTheRunScene || error.find("; used at scenes/Run.yaml:") != std::string::npos);
            });
        };
        const std::string firstError = log.errors.empty() ? "none" : log.errors.front();
        if (part == Part::Environment) {
            ASSERT_TRUE(IsLoaded("Run")) << "a damaged environment never stops the chapter";
            const bool isPlacedInIt = Scenes().Active()->Name() != "Run";
            ++tally[isPlacedInIt ? "played in the damaged environment" : "played without the environment"];
            if (!isPlacedInIt) {
                EXPECT_TRUE(isNamed(false)) << firstError;
            }
            return;
        }
        if (IsLoaded("Run")) {
            ++tally["played though damaged"];
            // A board costs no more than its own chapter, which is then played without one and says why.
            if (part == Part::Board && log.Count("BoardConfiguration non assegnata!") > 0) {
                ++tally["played without its board"];
                EXPECT_TRUE(isNamed(false)) << firstError;
            }
            return;
        }
        ++tally["back to the menu"];
        EXPECT_NE(part, Part::Board) << "a board never sends the chapter back";
        EXPECT_TRUE(IsLoaded("MainMenu"));
        EXPECT_TRUE(isNamed(part != Part::RunScene)) << firstError;
    }

    static std::string PathOf(Part part, Chapter chapter, Dice& dice) {
        switch (part) {
            case Part::Board: return "boards/" + dice.AnyOf(World::Current().Files().List("boards", ".yaml")) + ".yaml";
            case Part::Template: {
                const std::string folder = dice.AnyOf(TemplateFolders);
                return folder + "/" + dice.AnyOf(World::Current().Files().List(folder, ".yaml")) + ".yaml";
            }
            case Part::RunScene: return "scenes/Run.yaml";
            case Part::Environment: {
                const std::string key = fmt::format("run{}_chapter{}_environment", chapter.run, chapter.number);
                const auto* chapters = World::Current().Container().Find<Orvik::Localization::ChapterManager>();
                const std::string name = chapters ? chapters->GetChapter(key, "text") : "";
                return Scenes().Exists(name) ? SceneList::Files.PathOf(name) : "";
            }
        }
        return "";
    }

    // Whether the first line that is not blank or a comment begins a list.
    static bool IsList(const std::string& text) {
        for (std::size_t start = 0; start < text.size(); start = text.find('\n', start) + 1) {
            const std::size_t first = text.find_first_not_of(' ', start);
            if (first == std::string::npos || text[first] == '\n' || text[first] == '#') {
                if (text.find('\n', start) == std::string::npos) break;
                continue;
            }
            return text[first] == '-';
        }
        return false;
    }

    // Damage that no loader can take for sound, and now and then a board that is merely odd.
    static std::string Spoil(std::string text, Part part, Dice& dice) {
        if (part == Part::Board && dice.OneIn(3)) return Mutate(std::move(text), dice);
        const bool isList = IsList(text);
        switch (dice.Between(1, 4)) {
            case 1: return text + (isList ? "\n- {name: Stray, Strange: {}}\n" : "\nStrange: {}\n");
            case 2: {
                std::size_t at = dice.Below(text.size());
                at = at == 0 ? 0 : text.rfind('\n', at) + 1;
                return text.insert(at, "{unclosed: [\n");
            }
            case 3: return text.substr(0, text.find('\n', text.size() / 2)) + "\n  - [";
            default: return "]\n" + text;
        }
    }

    Tally tally;
};

TEST_F(DamagedChapterTest, AChapterThatCannotBeBuiltLeavesThePlayerSomewhereToTap) {
    Rounds{.shortForm = 8, .longForm = 1500}.Play([this](unsigned seed) { PlayRound(seed); });
    if (!Rounds::AreAskedFor()) return;
    for (const auto& [what, count] : tally) fmt::print("{:>9} {}\n", count, what);
}

}  // namespace
