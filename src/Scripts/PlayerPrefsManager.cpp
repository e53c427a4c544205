#include "Scripts/PlayerPrefsManager.h"

#include <algorithm>

#include "Engine/Settings/Settings.h"

using Engine::Settings;

namespace {

constexpr int FirstRun = 1;
constexpr int FirstChapter = 1;
constexpr std::string_view MusicVolumeKey = "MusicVolume";
constexpr std::string_view SfxVolumeKey = "SfxVolume";

void SetClamped(std::string_view key, int value, int most) {
    Settings().SetInt(key, std::clamp(value, 0, most));
}

}  // namespace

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
    DeleteAllEnemyOutcomes();
    Settings().SetInt(SAVE_GAME_KEY, 1);
    SaveAll();
}

void PlayerPrefsManager::SaveEndOfChapter(int run, int chapter, int tPoints, int fPoints, int cPoints) {
    WriteProgress(run, chapter, tPoints, fPoints, cPoints);
    Settings().SetInt(SAVE_GAME_KEY, 1);
    SaveAll();
}

void PlayerPrefsManager::SaveEndOfChapterDefault(int run, int chapter) {
    SaveEndOfChapter(run, chapter, DefaultPointValue, DefaultPointValue, DefaultPointValue);
}

void PlayerPrefsManager::ClearSaveGame() {
    Settings().Delete(SAVE_GAME_KEY);
    DeleteAllEnemyOutcomes();
    SaveAll();
}

void PlayerPrefsManager::DeleteAllEnemyOutcomes() {
    for (const char* cardId : enemyKeys) {
        for (const char* approach : outcomeTypes) Settings().Delete(EnemyOutcomeKey(cardId, approach));
    }
    SaveAll();
}

void PlayerPrefsManager::SaveAll() {
    Settings().Save();
}

bool PlayerPrefsManager::HasSavedGame() {
    return Settings().GetInt(SAVE_GAME_KEY) == 1;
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
    return Settings().GetInt(PsKey, DefaultPsValue);
}

void PlayerPrefsManager::SetCurrentPs(int value) {
    SetClamped(PsKey, value, DefaultPsValue);
}

int PlayerPrefsManager::GetCurrentPf() {
    return Settings().GetInt(PfKey, DefaultPfValue);
}

void PlayerPrefsManager::SetCurrentPf(int value) {
    SetClamped(PfKey, value, DefaultPfValue);
}

int PlayerPrefsManager::GetCurrentTPoints() {
    return Settings().GetInt(TPointsKey, DefaultPointValue);
}

void PlayerPrefsManager::SetCurrentTPoints(int value) {
    SetClamped(TPointsKey, value, MaxPoints);
}

int PlayerPrefsManager::GetCurrentFPoints() {
    return Settings().GetInt(FPointsKey, DefaultPointValue);
}

void PlayerPrefsManager::SetCurrentFPoints(int value) {
    SetClamped(FPointsKey, value, MaxPoints);
}

int PlayerPrefsManager::GetCurrentCPoints() {
    return Settings().GetInt(CPointsKey, DefaultPointValue);
}

void PlayerPrefsManager::SetCurrentCPoints(int value) {
    SetClamped(CPointsKey, value, MaxPoints);
}

int PlayerPrefsManager::GetMusicVolume() {
    return Settings().GetInt(MusicVolumeKey, MaxVolume);
}

void PlayerPrefsManager::SetMusicVolume(int value) {
    SetClamped(MusicVolumeKey, value, MaxVolume);
}

int PlayerPrefsManager::GetSfxVolume() {
    return Settings().GetInt(SfxVolumeKey, MaxVolume);
}

void PlayerPrefsManager::SetSfxVolume(int value) {
    SetClamped(SfxVolumeKey, value, MaxVolume);
}
