#pragma once

#include <algorithm>
#include <array>
#include <string_view>

#include "Scripts/PlayerPrefsManager.h"

// A place in the story. Run 0 holds the test boards.
struct Chapter {
    static Chapter Saved() { return {PlayerPrefsManager::GetCurrentRun(), PlayerPrefsManager::GetCurrentChapter()}; }

    bool IsInStory() const;
    // One of TestBoards, which the debug menu jumps to.
    bool IsTestBoard() const;
    bool operator==(const Chapter&) const = default;

    int run = 1;
    int number = 1;
};

inline constexpr Chapter EndOfFirstRun{1, 4};
inline constexpr Chapter LastChapter{2, 5};

// A board of run 0 with a name of its own, which the debug menu lists by that name.
struct TestBoard {
    Chapter chapter;
    // Of its layout, which is also its key in the debug menu.
    std::string_view name;
    // As the log writes it when the layout is missing.
    std::string_view logName;
};

inline constexpr std::array<TestBoard, 3> TestBoards{{{{0, 0}, "Test", "Test"},
                                                      {{0, -1}, "Test_Tobrisk", "Test Tobrisk"},
                                                      {{0, -2}, "Test_Quarnelli", "Test Quarnelli"}}};

// Null when the chapter is not one of them.
inline const TestBoard* FindTestBoard(Chapter chapter) {
    const auto* found = std::ranges::find(TestBoards, chapter, &TestBoard::chapter);
    return found == TestBoards.end() ? nullptr : found;
}

inline bool Chapter::IsInStory() const {
    const Chapter last = run == EndOfFirstRun.run ? EndOfFirstRun : LastChapter;
    return run == last.run && number >= 1 && number <= last.number;
}

inline bool Chapter::IsTestBoard() const {
    return FindTestBoard(*this) != nullptr;
}
