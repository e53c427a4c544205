/*
 * Plays rounds of random input against the game and has a referee check its rules after each of
 * the monkey's frames. The seed settles the starting place, the aids that are switched on and the
 * dice. The saved game comes before the application loads, and the referee before the first scene,
 * so that it hears of the chapter. The rounds add to one tally, which the short form reads at the
 * end to see that the monkeys got anywhere.
 */
#include "Endurance/Monkey.h"

#include "Endurance/EnduranceTest.h"
#include "Endurance/Referee.h"

using namespace Engine;

namespace {

// Twelve boards and the menu.
constexpr unsigned StartingPlaces = 13;
constexpr int ShortRoundInputs = 1000;
constexpr int LongRoundInputs = 2000;
constexpr std::array FrameLengths{1.f / 60, 1.f / 30, 1.f / 20, 1.f / 12, World::MaxFrameSeconds};

class MonkeyTest : public EnduranceTest {
public:
    void PlayRound(unsigned seed) {
        Dice dice(seed);
        BeginRound(seed, dice);
        if (seed % 3 == 0) SwitchOnDebugMenu();
        if (seed % 4 == 0) SwitchOnReadingAids();
        // Thirteen seeds in a row reach each place once. Seed 27 gives place 1 and a saved game;
        // seed 26 gives 0, which saves none and begins at the start scene.
        const unsigned place = seed % StartingPlaces;
        if (place != 0) SaveGameAt(BoardNumber(place), dice);
        LoadApplication();
        Referee referee(tally);
        Scenes().LoadNow(place != 0 ? "ChapterTitleScene" : "Start");

        Monkey monkey(seed, dice.AnyOf(FrameLengths));
        // The forgiven errors have to leave the log before it is required to be clean.
        monkey.afterEachFrame = [&] {
            ForgiveTheMissingBoard();
            RequireCleanLog();
            referee.Check();
        };
        const auto leaveAlone = [&] { referee.LeaveAlone([&] { monkey.Rest(4); }); };
        for (int left = Rounds::AreAskedFor() ? LongRoundInputs : ShortRoundInputs; left > 0; --left) {
            monkey.Act();
            ++tally["inputs"];
            if (dice.OneIn(1200)) Exhaust(dice);
            if (dice.OneIn(25)) leaveAlone();
            if (dice.OneIn(500)) world->screenSize = dice.AnyOf(ScreenSizes);
        }
        leaveAlone();
    }

    // Or deaths would be rare.
    static void Exhaust(Dice& dice) {
        const auto hud = First<UIPlayerManager>();
        if (!hud) return;
        // This can only lower the value: with 2 left and a roll of 3 it stays at 2.
        hud->SetPS(std::min(hud->GetCurrentPS(), dice.Between(1, 3)));
        hud->SetPF(0);
    }

    // The exit of the first test board leads to a chapter that has none.
    void ForgiveTheMissingBoard() {
        if (log.errors.empty() || Chapter::Saved() != Chapter{0, 1}) return;
        log.TakeError("BoardConfiguration not found!");
        log.TakeError("BoardConfiguration non assegnata!");
    }

    Tally tally;
};

TEST_F(MonkeyTest, NoInputBreaksARuleOrLocksTheGame) {
    Rounds{.shortForm = StartingPlaces, .longForm = 500}.Play([this](unsigned seed) { PlayRound(seed); });
    if (Rounds::AreAskedFor()) {
        for (const auto& [what, count] : tally) fmt::print("{:>9} {}\n", count, what);
    } else {
        // A monkey that gets nowhere proves nothing.
        for (const char* what : {"moves", "overlays", "pauses", "BattleWin", "KeyCollected", "chapters ended"}) {
            EXPECT_GT(tally[what], 0) << what;
        }
    }
}

}  // namespace
