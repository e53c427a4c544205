/*
 * Starts the game on damaged content or settings and lets a monkey play whatever still loads. A
 * round picks one file by its seed, then the language, saved chapter and scene in which that file
 * matters, and goes through several mutants of it. Files that are read at every scene load share
 * one world among their mutants; the others need a new world for each. A load either is refused
 * with an error that names a file, or is played for some inputs. A second test takes the
 * application's services away instead.
 */
#include "Endurance/Mutation.h"

#include <filesystem>

#include "App/Startup.h"
#include "Endurance/EnduranceTest.h"
#include "Endurance/Monkey.h"
#include "Endurance/Referee.h"
#include "Engine/Rendering/Stage.h"
#include "Engine/Settings/Settings.h"
#include "Scripts/MainMenu/MainMenuSceneManager.h"
#include "Scripts/Overlay/Overlay.h"
#include "Support/Paths.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {

constexpr int MutantsInOneWorld = 40;
constexpr int MutantsInOwnWorlds = 3;
constexpr int FewInputs = 4;
constexpr int ManyInputs = 60;
// Of the rounds.
constexpr unsigned DrawnOneIn = 11;
constexpr Vec2 SmallScreen{135, 240};

// The tables and YAML files in a folder of the content and below it, sorted.
std::vector<std::string> FilesUnder(const std::string& folder) {
    const fs::path content = SourcePath("content");
    std::vector<std::string> paths;
    for (const fs::path& path : fs::recursive_directory_iterator(content / folder)) {
        if (path.extension() == ".yaml" || path.extension() == ".tsv")
            paths.push_back(path.lexically_relative(content));
    }
    // Directories are listed in no set order, so without this a seed would not lead to the same
    // file everywhere.
    std::ranges::sort(paths);
    return paths;
}

bool Mentions(const std::string& path, std::string_view part) {
    return path.find(part) != std::string::npos;
}

// The others are read once in the life of a world.
bool IsReadAtEveryLoad(const std::string& path) {
    // Parts of paths, matched anywhere: they take a file out even when it lies under scenes or
    // templates.
    const std::array keptOnes{"Application", "Prefabs/", "Icon.", "WolfArm"};
    return (path.starts_with("scenes/") || path.starts_with("templates/")) &&
           std::ranges::none_of(keptOnes, [&](const char* part) { return Mentions(path, part); });
}

// Each round damages one file again and again, starts the game where that file matters, and lets a monkey play. Any
// error may be logged, but none may leave the engine.
class MutationTest : public EnduranceTest {
public:
    void PlayRound(unsigned seed) {
        Dice dice(seed);
        // Six seeds in a row go through the six kinds in their order: seed 6 is the settings
        // again, seed 7 a table. As 6 and 11 share no factor, the drawn rounds come to every kind
        // too.
        const std::string path = dice.AnyOf(*kinds[seed % kinds.size()]);
        SCOPED_TRACE(path);
        // A table of one language is damaged while the game runs in that language. For files of no
        // language a coin decides.
        const bool isItalian = path.ends_with("_it.tsv") || (!path.ends_with("_en.tsv") && dice.OneIn(2));
        ports.device->culture = isItalian ? "it_IT" : "en_GB";
        const bool isDrawn = seed % DrawnOneIn == 0;

        const bool sharesWorld = IsReadAtEveryLoad(path);
        std::string sound;
        for (int mutant = 0; mutant < (sharesWorld ? MutantsInOneWorld : MutantsInOwnWorlds); ++mutant) {
            // The first mutant has no world to share yet.
            const bool isNewWorld = mutant == 0 || !sharesWorld;
            if (isNewWorld) BeginRound(seed);
            SaveAnyGame(path, dice);
            if (path == settings.front()) {
                // Damages the settings text as it stands after the save above, and begins again
                // with the result. Saving after this would write over the damage.
                BeginRound(seed, Mutate(ports.settingsFile->text, dice));
            } else {
                // Read once, before any damaged copy is added. Each mutant starts from this text,
                // so damage does not pile up from one to the next.
                if (mutant == 0) sound = world->Files().Read(path);
                AddFile(path, Mutate(sound, dice));
            }
            world->screenSize = SmallScreen;
            // Needs the world's files, since for scenery it looks through the scenes to find one
            // that shows some.
            const std::string scene = SceneFor(path, dice);
            // With sound scenes, no board, table or setting is an excuse for a game that takes no input.
            const bool mustGoOn = scene == "Run" && (!path.ends_with(".yaml") || path.starts_with("boards/"));
            // It has to exist before the scene loads, because it finds the chapter through the
            // loading event. Only its LeaveAlone is used here; the rules for each frame are not
            // checked.
            std::optional<Referee> referee;
            if (mustGoOn) referee.emplace(tally);
            // A new world needs the application's scenes as well; a shared one has them already.
            const bool hasLoaded = isNewWorld ? App::LoadFirstScenes(scene) : Scenes().LoadNow(scene);
            // A place is seen through the chapter's camera.
            if (hasLoaded && isDrawn && IsPlace(scene)) Scenes().LoadNow("Run", LoadMode::Additive);
            // A game that must go on gets all 60 inputs, as does one in eight of the others; the
            // rest get 4.
            Judge(hasLoaded, mustGoOn || dice.OneIn(8) ? ManyInputs : FewInputs, isDrawn, dice);
            if (hasLoaded && referee) referee->LeaveAlone([this] { Step(6); });
            if (!sharesWorld) world.reset();
            // Errors are counted for each mutant by itself, so those of one must not reach the
            // next. Clearing after the world is gone also takes what its end may log.
            log.errors.clear();
        }
        world.reset();
        log.errors.clear();
        log.messages.clear();
    }

    static void SaveAnyGame(const std::string& path, Dice& dice) {
        if (dice.OneIn(8)) SwitchOnReadingAids();
        if (dice.OneIn(8)) SwitchOnDebugMenu();
        Settings().SetString(DialogueOverlay.settingKey, fmt::format("dialogue{}", dice.Between(1, 45)));
        Settings().SetString(TutorialOverlay.settingKey, fmt::format("tutorial{}", dice.Between(1, 8)));
        SaveGameAt(ChapterFor(path, dice), dice);
    }

    void Judge(bool hasLoaded, int inputs, bool isDrawn, Dice& dice) {
        if (!hasLoaded) {
            ++refused;
            // This holds whichever file was damaged, settings and tables included.
            EXPECT_THAT(log.errors, testing::Contains(testing::HasSubstr(".yaml"))) << "the error names no file";
            return;
        }
        // The seed comes from the round's dice, so each mutant is played differently and a round
        // can still be repeated.
        Monkey monkey(static_cast<unsigned>(dice.Below(1'000'000)), World::MaxFrameSeconds);
        for (int left = inputs; left > 0; --left) monkey.Act();
        if (isDrawn) Stage::CaptureScreen();
        ++(log.errors.empty() ? playedCleanly : playedWithErrors);
    }

    static Chapter ChapterFor(const std::string& path, Dice& dice) {
        for (const Chapter chapter : StoryChapters) {
            if (path.ends_with(fmt::format("Run{}_Chapter{}.yaml", chapter.run, chapter.number))) return chapter;
        }
        for (const TestBoard& board : TestBoards) {
            if (path == fmt::format("boards/{}.yaml", board.name)) return board.chapter;
        }
        // The test boards open without a dialogue, and have every kind of card at hand.
        return path.starts_with("boards/") ? TestBoards[0].chapter
               : dice.OneIn(2)             ? dice.AnyOf(TestBoards).chapter
                                           : dice.AnyOf(StoryChapters);
    }

    static bool IsPlace(const std::string& scene) {
        // A scene counts as a place when its own text refers to scenery, whatever it is called.
        return Mentions(World::Current().Files().Read(SceneList::Files.PathOf(scene)), "scenery/");
    }

    static std::string SceneFor(const std::string& path, Dice& dice) {
        const auto has = [&](std::string_view part) { return Mentions(path, part); };
        if (has("boards/") || has("/board/") || has("/run/") || has("shop/") || has("text/cards")) return "Run";
        // The scene is the file's own: scenes/MainMenu.yaml gives MainMenu. The application's
        // scene is not played by itself and falls through to the draw at the end.
        if (has("scenes/") && !has("Application")) return fs::path(path).stem();
        if (has("/menu/")) return "MainMenu";
        if (has("text/dialogues")) return "Dialogue";
        if (has("text/tutorials")) return "Tutorial";
        if (has("/overlay/")) return dice.OneIn(2) ? "Dialogue" : "Tutorial";
        if (has("text/chapters")) return "ChapterTitleScene";
        if (has("scenery/")) {
            auto places = World::Current().Files().List("scenes", ".yaml");
            std::erase_if(places, std::not_fn(IsPlace));
            return dice.AnyOf(places);
        }
        // The menu fills two of the four entries.
        return dice.AnyOf(std::array{"MainMenu", "MainMenu", "ChapterTitleScene", "Run"});
    }

    using Paths = std::vector<std::string>;
    const Paths settings{"the settings file"};
    const Paths tables = FilesUnder("text");
    const Paths boards = FilesUnder("boards");
    const Paths scenes = FilesUnder("scenes");
    const Paths templates = FilesUnder("templates");
    const Paths anything = FilesUnder("");
    const std::array<const Paths*, 6> kinds{&settings, &tables, &boards, &anything, &scenes, &templates};
    Tally tally;
    int refused = 0;
    int playedWithErrors = 0;
    int playedCleanly = 0;
};

TEST_F(MutationTest, ADamagedFileGivesAnErrorOrAGameButNoCrashAndNoHang) {
    Rounds{.shortForm = 12, .longForm = 5100}.Play([this](unsigned seed) { PlayRound(seed); });
    if (!Rounds::AreAskedFor()) return;
    fmt::print("{} damaged files: {} refused, {} played with errors logged, {} played without\n",
               refused + playedWithErrors + playedCleanly, refused, playedWithErrors, playedCleanly);
}

TEST_F(MutationTest, AComponentWithoutItsServicesIsReportedAndNeverRuns) {
    AddFile("scenes/Application.yaml", "[]");
    // The application's scene is empty here, yet the menu loads: only the component that asks for
    // a manager is left out, with an error.
    ASSERT_TRUE(App::LoadFirstScenes("MainMenu"));
    Wait(1);
    EXPECT_FALSE(First<MainMenuSceneManager>());
    // Exchanging takes the expected errors out of the log as they are examined.
    EXPECT_THAT(std::exchange(log.errors, {}), testing::Contains(testing::HasSubstr("Manager is bound")));
}

}  // namespace
