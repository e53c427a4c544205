#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Ports/AudioOutput.h"

// Records what sounded. Whatever begins like a sound file is one, and lasts `clipSeconds` of game time.
class FakeAudioOutput final : public Engine::AudioOutput {
public:
    struct Sounding {
        bool IsPlaying() const;

        // The clip's name without its folder, or "stream".
        std::string name;
        float volume = 1;
        bool loop = false;
        double endsAt = 0;
        bool cut = false;
        // Of a stream.
        bool paused = false;
        std::size_t queuedSamples = 0;
        // The highest of the samples queued last.
        float lastPeak = 0;
    };

    std::optional<float> Measure(const std::shared_ptr<const Engine::EncodedSound>& sound) override;
    std::unique_ptr<Engine::Voice> Play(const std::shared_ptr<const Engine::EncodedSound>& sound, float volume,
                                        bool loop) override;
    std::unique_ptr<Engine::StreamVoice> OpenStream(int sampleRate, int channels) override;

    // The names of what was started since the last call.
    std::vector<std::string> TakeStarted();
    // The names of what is sounding now.
    std::vector<std::string> Playing() const;
    int TimesPlayed(const std::string& name) const;
    // The latest of that name. Throws when there is none.
    const Sounding& Last(const std::string& name) const;

    float clipSeconds = 1;

private:
    std::vector<std::shared_ptr<Sounding>> history;
    std::size_t taken = 0;
};
