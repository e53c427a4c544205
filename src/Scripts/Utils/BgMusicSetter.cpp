/*
 * Picks the clips for a scene and hands them to the shared BackgroundMusicPlayer, which does the
 * fading and the playing. OnStart or an outside call leads to PlayMusicNow, which takes the
 * default clip or, in a run scene with a filled table, the row for the saved run and chapter. No
 * choice is stored here, so a repeated call reads the saved progress anew.
 */
#include "Scripts/Utils/BgMusicSetter.h"

#include "Scripts/PlayerPrefsManager.h"
#include "Scripts/Utils/BackgroundMusicPlayer.h"

using namespace Engine;

void BgMusicSetter::RunChapterAudio::Describe(Type<RunChapterAudio>& type) {
    type.Field("runNumber", &RunChapterAudio::runNumber)
        .Field("chapterNumber", &RunChapterAudio::chapterNumber)
        .Field("music", &RunChapterAudio::music)
        .Field("ambience", &RunChapterAudio::ambience);
}

void BgMusicSetter::Describe(Type<BgMusicSetter>& type) {
    type.Field("defaultMusic", &BgMusicSetter::defaultMusic)
        .Field("playOnStart", &BgMusicSetter::playOnStart)
        .Field("fadeDuration", &BgMusicSetter::fadeDuration)
        .Field("isRunScene", &BgMusicSetter::isRunScene)
        .Field("runChaptersAudio", &BgMusicSetter::runChaptersAudio)
        .Method("PlayMusicNow", &BgMusicSetter::PlayMusicNow);
}

void BgMusicSetter::OnStart() {
    if (!playOnStart) return;
    if (!BackgroundMusicPlayer::Instance()) Log::Warning("BackgroundMusicPlayer not found in scene!");
    PlayMusicNow();
}

void BgMusicSetter::PlayMusicNow() {
    const auto player = BackgroundMusicPlayer::Instance();
    if (!player) return;
    // A run scene with an empty table falls back to the default clip, and this branch leaves the
    // ambience as it is. If the table has rows but none matches, the player is not called at all.
    if (!isRunScene || runChaptersAudio.empty()) {
        player->PlayMusicAudioClip(defaultMusic, fadeDuration);
    } else if (const auto row = DetermineRunChapterAudio()) {
        player->PlayMusicAudioClip(row->music, fadeDuration);
        player->PlayAmbience(row->ambience, fadeDuration);
    }
}

std::optional<BgMusicSetter::RunChapterAudio> BgMusicSetter::DetermineRunChapterAudio() const {
    const int run = PlayerPrefsManager::GetCurrentRun();
    const int chapter = PlayerPrefsManager::GetCurrentChapter();
    for (const RunChapterAudio& row : runChaptersAudio) {
        if (row.runNumber == run && row.chapterNumber == chapter) return row;
    }
    Log::Warning("No RunChapterAudio found for Run {0}, Chapter {1}", run, chapter);
    return std::nullopt;
}
