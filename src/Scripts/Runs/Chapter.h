#pragma once

#include "Scripts/PlayerPrefsManager.h"

// A place in the story. Run 0 holds the test boards.
struct Chapter {
    static Chapter Saved() { return {PlayerPrefsManager::GetCurrentRun(), PlayerPrefsManager::GetCurrentChapter()}; }

    bool IsInStory() const;
    // Chapters 0, -1 and -2 of run 0, which the debug menu jumps to.
    bool IsTestBoard() const { return run == 0 && number >= LeastTestBoard && number <= 0; }
    bool operator==(const Chapter&) const = default;

    int run = 1;
    int number = 1;

private:
    static constexpr int LeastTestBoard = -2;
};

inline constexpr Chapter EndOfFirstRun{1, 4};
inline constexpr Chapter LastChapter{2, 5};

inline bool Chapter::IsInStory() const {
    const Chapter last = run == EndOfFirstRun.run ? EndOfFirstRun : LastChapter;
    return run == last.run && number >= 1 && number <= last.number;
}
