/*
 * Reads and writes the saved game and the volumes through the settings store, and holds no state
 * of its own. Values with a range pass through two clamping helpers, on the way in and again on
 * the way out. Run and chapter go through as they are, and HasSavedGame judges them instead. The
 * operations that store a game write the progress first, then the flag that marks a game as saved,
 * and save the store last.
 */
#include "Scripts/PlayerPrefsManager.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Engine/Settings/Settings.h"
#include "Scripts/Runs/Chapter.h"

using Engine::Settings;

namespace {

constexpr int FirstRun = 1;
constexpr int FirstChapter = 1;
constexpr std::string_view MusicVolumeKey = "MusicVolume";
constexpr std::string_view SfxVolumeKey = "SfxVolume";

void SetClamped(std::string_view key, int value, int most) {
    Settings().SetInt(key, std::clamp(value, 0, most));
}

// A file may have been edited, or damaged, to hold anything.
int GetClamped(std::string_view key, int whenMissing, int most) {
    // With a `most` of 9, a stored 57 reads as 9 and a stored -3 as 0. The store itself keeps the
    // odd value until the next write.
    return std::clamp(Settings().GetInt(key, whenMissing), 0, most);
}

}  // namespace

// Leaves the saving to its callers. The points go in unclamped: 12 would be stored as 12 and read
// back as 9, which is MaxPoints.
void PlayerPrefsManager::WriteProgress(int run, int chapter, int tPoints, int fPoints, int cPoints) {
    SetCurrentRun(run);
    SetCurrentChapter(chapter);
    ResetPsPfToDefault();
    Settings().SetInt(TPointsKey, tPoints);
    Settings().SetInt(FPointsKey, fPoints);
    Settings().SetInt(CPointsKey, cPoints);
}

void PlayerPrefsManager::ResetAllForNewGame() {
    WriteProgress(FirstRun, FirstChapter, DefaultPointValue, DefaultPointValue, DefaultPointValue);
    // This already saves the store once, before the flag is set, so the save at the end is still
    // needed to keep the flag.
    DeleteAllEnemyOutcomes();
    Settings().SetInt(SAVE_GAME_KEY, 1);
    SaveAll();
}

// `chapter` is the place to resume at, not the one just played: HandleChapterEnd passes the number
// after it.
void PlayerPrefsManager::SaveEndOfChapter(int run, int chapter, int tPoints, int fPoints, int cPoints) {
    WriteProgress(run, chapter, tPoints, fPoints, cPoints);
    Settings().SetInt(SAVE_GAME_KEY, 1);
    SaveAll();
}

void PlayerPrefsManager::SaveEndOfChapterDefault(int run, int chapter) {
    SaveEndOfChapter(run, chapter, DefaultPointValue, DefaultPointValue, DefaultPointValue);
}

void PlayerPrefsManager::ClearSaveGame() {
    // HasSavedGame looks at this flag first, so the run and chapter left behind no longer count.
    Settings().Delete(SAVE_GAME_KEY);
    DeleteAllEnemyOutcomes();
    SaveAll();
}

void PlayerPrefsManager::DeleteAllEnemyOutcomes() {
    // Eleven cards by three approaches make 33 keys, such as card22_outcome_F. The outcome of a
    // card that enemyKeys does not list stays stored.
    for (const char* cardId : enemyKeys) {
        for (const char* approach : outcomeTypes) Settings().Delete(EnemyOutcomeKey(cardId, approach));
    }
    SaveAll();
}

void PlayerPrefsManager::SaveAll() {
    Settings().Save();
}

bool PlayerPrefsManager::HasSavedGame() {
    if (Settings().GetInt(SAVE_GAME_KEY) != 1) return false;
    const Chapter saved = Chapter::Saved();
    // Run 1 chapter 5 is refused, since run 1 ends at chapter 4. Run 0 chapter -1 passes as a test
    // board.
    if (saved.IsInStory() || saved.IsTestBoard()) return true;
    Engine::Log::Warning(
        "the saved game is damaged: the story has no run {} chapter {}, nor is it a test board; it counts as no saved "
        "game",
        saved.run, saved.number);
    return false;
}

void PlayerPrefsManager::ResetPsPfToDefault() {
    SetCurrentPs(DefaultPsValue);
    SetCurrentPf(DefaultPfValue);
}

std::string PlayerPrefsManager::EnemyOutcomeKey(std::string_view cardId, std::string_view approach) {
    return std::string(cardId).append("_outcome_").append(approach);
}

int PlayerPrefsManager::GetCurrentRun() {
    return Settings().GetInt(RunKey, FirstRun);
}

void PlayerPrefsManager::SetCurrentRun(int value) {
    Settings().SetInt(RunKey, value);
}

int PlayerPrefsManager::GetCurrentChapter() {
    return Settings().GetInt(ChapterKey, FirstChapter);
}

void PlayerPrefsManager::SetCurrentChapter(int value) {
    Settings().SetInt(ChapterKey, value);
}

int PlayerPrefsManager::GetCurrentPs() {
    // The default is also the ceiling, so a value can fall below 20 but not rise above it.
    return GetClamped(PsKey, DefaultPsValue, DefaultPsValue);
}

void PlayerPrefsManager::SetCurrentPs(int value) {
    SetClamped(PsKey, value, DefaultPsValue);
}

int PlayerPrefsManager::GetCurrentPf() {
    return GetClamped(PfKey, DefaultPfValue, DefaultPfValue);
}

void PlayerPrefsManager::SetCurrentPf(int value) {
    SetClamped(PfKey, value, DefaultPfValue);
}

int PlayerPrefsManager::GetCurrentTPoints() {
    return GetClamped(TPointsKey, DefaultPointValue, MaxPoints);
}

void PlayerPrefsManager::SetCurrentTPoints(int value) {
    SetClamped(TPointsKey, value, MaxPoints);
}

int PlayerPrefsManager::GetCurrentFPoints() {
    return GetClamped(FPointsKey, DefaultPointValue, MaxPoints);
}

void PlayerPrefsManager::SetCurrentFPoints(int value) {
    SetClamped(FPointsKey, value, MaxPoints);
}

int PlayerPrefsManager::GetCurrentCPoints() {
    return GetClamped(CPointsKey, DefaultPointValue, MaxPoints);
}

void PlayerPrefsManager::SetCurrentCPoints(int value) {
    SetClamped(CPointsKey, value, MaxPoints);
}

int PlayerPrefsManager::GetMusicVolume() {
    return GetClamped(MusicVolumeKey, MaxVolume, MaxVolume);
}

void PlayerPrefsManager::SetMusicVolume(int value) {
    SetClamped(MusicVolumeKey, value, MaxVolume);
}

int PlayerPrefsManager::GetSfxVolume() {
    return GetClamped(SfxVolumeKey, MaxVolume, MaxVolume);
}

void PlayerPrefsManager::SetSfxVolume(int value) {
    SetClamped(SfxVolumeKey, value, MaxVolume);
}
