/*
 * Looks the saved chapter up in a table of openings, keeps its first pieces for the run loop and
 * puts the player in place. RunManager calls Init as it starts, before its delayed StartRun reads
 * initialCard.
 */
#include "Scripts/Runs/ChapterSceneInitializer.h"

#include <algorithm>
#include <array>

#include "Scripts/Board/BoardManager.h"
#include "Scripts/Runs/Chapter.h"

using namespace Engine;

namespace {

struct Placement {
    Vec3 position;
    // In degrees about y.
    float facing;
};

struct Opening {
    Chapter chapter;
    // Joined by #, and worked through from left to right like the pieces of a card:
    // dialogue1#Reveal#tutorial1 talks, turns the cards over and then teaches.
    const char* pieces;
    Placement start;
};

constexpr Placement Outdoors{{0, 0.24f, 4.65f}, 180};
constexpr Placement Indoors{{12, 0.24f, -19.5f}, 270};
constexpr Placement CenterStage{{0, 0.24f, -11.55f}, 180};

constexpr Opening TestOpening{{0, 0}, "Reveal", {{0, 0, 4.65f}, 180}};
constexpr std::array Openings{
    Opening{{1, 1}, "dialogue1#Reveal#tutorial1", Outdoors},  Opening{{1, 2}, "dialogue5#Reveal", Outdoors},
    Opening{{1, 3}, "dialogue11#Reveal", Outdoors},           Opening{{1, 4}, "dialogue17#Reveal", Indoors},
    Opening{{2, 1}, "dialogue21#Reveal#tutorial8", Outdoors}, Opening{{2, 2}, "dialogue26#Reveal", Outdoors},
    Opening{{2, 3}, "dialogue30#Reveal", Outdoors},           Opening{{2, 4}, "dialogue33#Reveal", Indoors},
    Opening{{2, 5}, "dialogue37#Reveal", CenterStage},
};

const Opening* OpeningOf(Chapter chapter) {
    // Only the run is compared, so the boards {0, -1} and {0, -2} open like {0, 0}.
    if (chapter.run == TestOpening.chapter.run) return &TestOpening;
    const auto found = std::ranges::find(Openings, chapter, &Opening::chapter);
    return found == Openings.end() ? nullptr : &*found;
}

}  // namespace

void ChapterSceneInitializer::Describe(Type<ChapterSceneInitializer>& type) {
    type.Field("player", &ChapterSceneInitializer::player)
        .Field("pawn", &ChapterSceneInitializer::pawn)
        .Field("boardManager", &ChapterSceneInitializer::boardManager)
        .Field("initialCard", &ChapterSceneInitializer::initialCard)
        .Field("currentRun", &ChapterSceneInitializer::currentRun)
        .Field("currentChapter", &ChapterSceneInitializer::currentChapter);
}

void ChapterSceneInitializer::Init() {
    const Chapter chapter = Chapter::Saved();
    currentRun = chapter.run;
    currentChapter = chapter.number;
    // A chapter without an opening, such as {1, 5}, leaves initialCard and both transforms as the
    // scene set them.
    if (const Opening* opening = OpeningOf(chapter)) {
        initialCard = opening->pieces;
        // Two objects are involved: the player is moved, while only the pawn is turned.
        player->GetTransform().SetPosition(opening->start.position);
        pawn->GetTransform().SetRotation(FromEuler({0, opening->start.facing, 0}));
    }
    Log::Info(">> START LEVEL: {}.{}", currentRun, currentChapter);
    Log::Info(">> SETTED initialCard: {}", initialCard);
}
