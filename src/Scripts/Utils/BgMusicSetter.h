#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Engine.h"

// Chooses its scene's music: in the run scene the music and ambience of the saved chapter, elsewhere one clip.
class BgMusicSetter : public Engine::Component {
public:
    struct RunChapterAudio {
        static void Describe(Engine::Type<RunChapterAudio>& type);

        int runNumber = 0;
        int chapterNumber = 0;
        std::shared_ptr<Engine::AudioClip> music;
        std::shared_ptr<Engine::AudioClip> ambience;
    };

    static void Describe(Engine::Type<BgMusicSetter>& type);

    void PlayMusicNow();
    // The first row for the saved run and chapter.
    std::optional<RunChapterAudio> DetermineRunChapterAudio() const;

    std::shared_ptr<Engine::AudioClip> defaultMusic;
    bool playOnStart = true;
    float fadeDuration = 1;
    bool isRunScene = false;
    std::vector<RunChapterAudio> runChaptersAudio;

protected:
    void OnStart() override;
};
