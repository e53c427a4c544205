// Prints the figures that the README quotes. It needs no display; run it on a machine that is otherwise idle.
#include <sys/resource.h>

#include <chrono>
#include <cstdlib>

#include "App/ComponentList.h"
#include "App/Ports.h"
#include "App/Startup.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"
#include "Engine/Data/Document.h"
#include "Engine/Scenes/SceneList.h"
#include "Engine/Unicode/Unicode.h"
#include "Orvik/Localization/Sources/CsvLocalizationSource.h"
#include "Orvik/Localization/UIManager.h"
#include "Orvik/Parsers/StupidCsvParser.h"
#include "Scripts/PlayerPrefsManager.h"
#include "playtest/ChapterDriver.h"
#include "playtest/Driver.h"

using namespace Engine;
using Orvik::Localization::UIManager;

namespace {

// Frames in one measurement of a board at rest; its median and 99th percentile come from these.
constexpr int SteadyFrames = 200;
// With so few frames, the 99th percentile is the slowest.
constexpr int OpeningFrames = 60;

// Wall time on a steady clock, so an adjustment of the system's time cannot distort a figure. What
// the work throws passes through to main.
template <class Work>
double SecondsOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Builds a table in memory, so that no disk is measured, and then times its parsing and its
// lookups apart from each other.
void MeasureTable(int rows) {
    constexpr int Lookups = 1'000'000;
    constexpr int KeysInUse = 500;

    std::string bytes = "id\ttitle_en\ttext_en\n";
    for (int row = 0; row < rows; ++row) {
        // The doubled backslash puts an escape of two characters into the text, so the parser has
        // escapes to read in every row.
        bytes +=
            fmt::format("row{}\tCappuccetto\tC'era una volta, così si dice,\\nuna bambina nel bosco {}.\n", row, row);
    }
    UIManager table("en");
    const double reading = SecondsOf([&] {
        using namespace Orvik::Parsers;
        auto parser = std::make_unique<StupidCsvParser>(TextReader(bytes), '\t');
        Orvik::Localization::Sources::CsvLocalizationSource source(std::move(parser));
        table.ReadSource(source, false);
    });

    std::vector<std::string> keys;
    // Spread evenly over the table: with 100,000 rows the keys are row0, row200 and so on to
    // row99800. There must be at least 500 rows, or the step would be 0 and every key row0.
    for (int key = 0; key < KeysInUse; ++key) keys.push_back(fmt::format("row{}", key * (rows / KeysInUse)));
    const double looking = SecondsOf([&] {
        // Goes round the 500 keys 2,000 times; they were made beforehand, so their formatting is
        // not timed.
        for (std::size_t lookup = 0; lookup < Lookups; ++lookup) table.GetUI(keys[lookup % keys.size()], "text");
    });
    const double megabytes = static_cast<double>(bytes.size()) / 1e6;
    // A million lookups in 0.05 s come to 50 ns each.
    fmt::print("table of {:6} rows ({:4.1f} MB)   read at {:3.0f} MB/s   lookup {:3.0f} ns\n", rows, megabytes,
               megabytes / reading, looking / Lookups * 1e9);
}

// Counts frames rather than seconds, so a slow machine gets as many chances as a fast one.
void WaitForScene(const std::string& scene) {
    constexpr int Patience = 600;
    for (int frame = 0; !Scenes().Find(scene); ++frame) {
        if (frame == Patience) throw std::runtime_error("the scene " + scene + " did not come");
        Playtest::Wait(Playtest::FrameSeconds);
    }
}

// Saves the chapter first, because the title scene is what leads into it. The ten frames at the
// end keep the cost of the board's first appearance out of the measurements that follow.
void EnterChapter(int run, int chapter) {
    PlayerPrefsManager::SaveEndOfChapterDefault(run, chapter);
    Scenes().LoadNow("ChapterTitleScene");
    WaitForScene("Run");
    Playtest::Bench(10);
}

void MeasureChapter(int run, int chapter) {
    EnterChapter(run, chapter);
    double slowestOpening = 0;
    // The board takes no taps while an opening overlay is up. Unloading the overlays stands in for
    // reading them, and as another may follow, this repeats until the board is free. The slowest
    // frame of all the rounds is kept.
    while (!Playtest::GetChapterState().value().boardTaps) {
        Scenes().Unload("Dialogue");
        Scenes().Unload("Tutorial");
        slowestOpening = std::max(slowestOpening, Playtest::Bench(OpeningFrames).slowFrameMs);
    }
    const Playtest::BenchResult board = Playtest::Bench(SteadyFrames);
    fmt::print("chapter {}.{}   frame {:4.1f} ms (p99 {:4.1f})   logic {:.3f} ms   {} draw calls", run, chapter,
               board.medianFrameMs, board.slowFrameMs, board.medianLogicMs, board.drawCalls);
    fmt::print("   slowest frame as overlays open {:4.1f} ms\n", slowestOpening);
}

void MeasurePopup() {
    EnterChapter(0, 0);
    // Lets the opening pass, so that the slowest frame below belongs to the popup.
    Playtest::Bench(2 * OpeningFrames);
    Playtest::TapCard(0, 3);
    fmt::print("slowest frame as a popup opens {:.1f} ms\n", Playtest::Bench(OpeningFrames).slowFrameMs);
}

// A scene of as many objects as a file may hold, each found by its name from the one before and each enrolled among
// the colliders: its load takes time linear in its size.
void MeasureLargeScene(int objects) {
    // A name of its own, since a file is parsed once.
    const std::string name = fmt::format("Many{}", objects);
    std::string scene = "- name: Many\n  children:\n";
    for (int object = 0; object < objects; ++object) {
        // Each toggle names the next object and the last one the first: among 3,000, O2999 refers
        // to O0. Most names therefore point forward, to objects further down the file.
        scene += fmt::format("  - {{name: O{}, Image: {{}}, BoxCollider: {{}}, Toggle: {{checkMark: $O{}}}}}\n", object,
                             (object + 1) % objects);
    }
    World::Current().Files().Put(SceneList::Files.PathOf(name), scene);
    const double loading = SecondsOf([&] {
        // Additive, so that the chapter already on the screen stays and its loss is not part of
        // the time.
        if (!Scenes().LoadNow(name, LoadMode::Additive)) throw std::runtime_error("the large scene did not load");
        Playtest::Wait(Playtest::FrameSeconds);
        Scenes().Unload(name);
        // The frame after the unloading is timed as well, so that work put off until then is
        // counted.
        Playtest::Wait(Playtest::FrameSeconds);
    });
    fmt::print("a scene of {:5} objects that name each other loaded and unloaded in {:4.0f} ms\n", objects,
               loading * 1e3);
}

// A file as large as a file may be, of objects written as scenes are, in both styles, read many times over.
void MeasureDocument() {
    constexpr int Reads = 10;
    std::string text;
    // An entry is shorter than 200 bytes, so the text comes close to the limit without passing it.
    for (int object = 0; text.size() + 200 < Document::MaxBytes; ++object) {
        text += fmt::format(
            "- name: Object{}\n  Image: {{sprite: ui/frame, color: [1, 1, 1, 0.5]}}\n  Label:\n    text: "
            "\"A lantern, lit\"  # the first\n    size: 40\n",
            object);
    }
    const double reading = SecondsOf([&] {
        for (int read = 0; read < Reads; ++read) Document::Parse("scenes/Large.yaml", text);
    });
    // The size is that of one reading, while the speed counts the bytes of all ten.
    fmt::print("a YAML file of {:.1f} MB read at {:.1f} MB/s\n", static_cast<double>(text.size()) / 1e6,
               static_cast<double>(text.size()) * Reads / 1e6 / reading);
}

void MeasureGame() {
    // Empty at first, so that the making of the world falls within the timed start-up.
    std::optional<World> world;
    const double startUp = SecondsOf([&] {
        world.emplace(App::AllComponentTypes(), ContentFiles(App::ContentFolders()), App::HeadlessPorts("", "en"), 1);
        if (!App::LoadFirstScenes("MainMenu")) throw std::runtime_error("the game did not start");
        // Loading alone draws nothing; these frames bring the menu to the picture.
        Playtest::Bench(2);
    });
    fmt::print("start-up to a drawn menu {:.0f} ms\n", startUp * 1e3);

    for (int chapter = 1; chapter <= 4; ++chapter) MeasureChapter(1, chapter);
    for (int chapter = 1; chapter <= 5; ++chapter) MeasureChapter(2, chapter);
    MeasurePopup();
    // Four times as many objects should take about four times as long; much more would mean that
    // the load is no longer linear.
    for (const int objects : {3'000, 12'000}) MeasureLargeScene(objects);
    MeasureDocument();

    rusage usage{};
    // Read before main goes on to the tables, so the figure is the game's and not theirs. Linux
    // gives it in KiB, hence the division for MiB.
    getrusage(RUSAGE_SELF, &usage);
    fmt::print("peak memory {} MiB\n", usage.ru_maxrss / 1024);
}

}  // namespace

int main() try {
    // Only errors reach the terminal, which keeps other messages from mixing with the figures.
    const Log::Redirect log(Log::Terminal(Log::Level::Error));
    MeasureGame();
    // The largest holds near as many texts as a table may.
    for (const int rows : {2'000, 20'000, 100'000}) MeasureTable(rows);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    // The redirection above has ended by now: the locals of a function's try block are destroyed
    // before its handler runs.
    Log::Write(Log::Level::Error, error.what());
    return EXIT_FAILURE;
}
