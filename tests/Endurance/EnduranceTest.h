#pragma once

#include <array>

#include "Endurance/Dice.h"
#include "Scripts/Runs/Chapter.h"
#include "Support/ChapterTest.h"
#include "Support/Rounds.h"

inline constexpr std::array<Chapter, 9> StoryChapters{
    {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 1}, {2, 2}, {2, 3}, {2, 4}, {2, 5}}};
inline constexpr std::array ScreenSizes{Vec2(1080, 1920), Vec2(540, 960), Vec2(768, 1024), Vec2(720, 1680)};

// A test that plays many rounds, each in a world of its own.
class EnduranceTest : public ChapterTest {
public:
    // The story's chapters, then the test boards, and round again.
    static Chapter BoardNumber(std::size_t number);

    // A world that owes nothing to the last one, with a speech service that answers.
    void BeginRound(unsigned seed, const std::string& settingsText = {});
    // The same, on a screen of any of the sizes and a device in Italian or English.
    void BeginRound(unsigned seed, Dice& dice);
    static void SwitchOnReadingAids();
    static void SwitchOnDebugMenu();
    // Saves a game there, with points left to chance.
    static void SaveGameAt(Chapter chapter, Dice& dice);
    // Throws when an error has been logged. Forgets the other messages, which would pile up.
    void RequireCleanLog();
};
