#pragma once

#include <array>
#include <string>
#include <string_view>

// The saved progress and the volumes, over the settings store. The setters of single values do not save the store;
// the operations on a whole game do.
class PlayerPrefsManager {
public:
    static constexpr int DefaultPsValue = 20;
    static constexpr int DefaultPfValue = 20;
    static constexpr int DefaultPointValue = 3;
    static constexpr int MaxPoints = 9;
    static constexpr int MaxVolume = 10;

    static constexpr std::string_view SAVE_GAME_KEY = "HasSaveGame";
    static constexpr std::string_view RunKey = "CurrentRun";
    static constexpr std::string_view ChapterKey = "CurrentChapter";
    static constexpr std::string_view PsKey = "CurrentPsValue";
    static constexpr std::string_view PfKey = "CurrentPfValue";
    static constexpr std::string_view TPointsKey = "CurrentTPoints";
    static constexpr std::string_view FPointsKey = "CurrentFPoints";
    static constexpr std::string_view CPointsKey = "CurrentCPoints";

    PlayerPrefsManager() = delete;

    static void ResetAllForNewGame();
    // The points are stored as they are given.
    static void SaveEndOfChapter(int run, int chapter, int tPoints, int fPoints, int cPoints);
    static void SaveEndOfChapterDefault(int run, int chapter);
    // Run, chapter and points stay stored.
    static void ClearSaveGame();
    static void DeleteAllEnemyOutcomes();
    static void SaveAll();
    // A saved place that is neither in the story nor a test board, as a damaged or edited file may hold, is logged and
    // counts as none. The test boards that the debug menu jumps to are saved places like the chapters.
    static bool HasSavedGame();
    // Does not save.
    static void ResetPsPfToDefault();

    // Where the outcome of beating a card with the approach "C", "F" or "T" is remembered.
    static std::string EnemyOutcomeKey(std::string_view cardId, std::string_view approach);

    // Those of the values with a range clamp what is stored to it.
    static int GetCurrentRun();
    static int GetCurrentChapter();
    static int GetCurrentPs();
    static int GetCurrentPf();
    static int GetCurrentTPoints();
    static int GetCurrentFPoints();
    static int GetCurrentCPoints();
    static int GetMusicVolume();
    static int GetSfxVolume();

    static void SetCurrentRun(int value);
    static void SetCurrentChapter(int value);
    // These clamp the value to its range.
    static void SetCurrentPs(int value);
    static void SetCurrentPf(int value);
    static void SetCurrentTPoints(int value);
    static void SetCurrentFPoints(int value);
    static void SetCurrentCPoints(int value);
    static void SetMusicVolume(int value);
    static void SetSfxVolume(int value);

private:
    // The enemies whose remembered outcomes are ever forgotten.
    static constexpr std::array enemyKeys{"card13_1", "card13_2", "card14_1", "card14_2", "card22", "card23",
                                          "card27",   "card30",   "card14",   "card33",   "card34"};
    static constexpr std::array outcomeTypes{"C", "F", "T"};

    static void WriteProgress(int run, int chapter, int tPoints, int fPoints, int cPoints);
};
