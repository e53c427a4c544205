#pragma once

#include <future>
#include <map>
#include <memory>
#include <string>

#include "Engine/Ports/AudioOutput.h"
#include "Platform/Audio/SoundDecoding.h"

namespace Platform {

// Sound through SDL2_mixer, of which a process has one. Loops of Ogg Vorbis are decoded bit by bit as they play, and
// may last any time; any other sound is decoded whole, and kept for as long as its clip exists. A refused sound is
// logged once for each use. Without a device it warns once and plays into the void.
class MixerOutput final : public Engine::AudioOutput {
public:
    MixerOutput();
    MixerOutput(const MixerOutput&) = delete;
    MixerOutput& operator=(const MixerOutput&) = delete;
    ~MixerOutput() override;

    bool Prepare(const std::shared_ptr<const Engine::EncodedSound>& sound) override;
    std::optional<float> Measure(const std::shared_ptr<const Engine::EncodedSound>& sound) override;
    std::unique_ptr<Engine::Voice> Play(const std::shared_ptr<const Engine::EncodedSound>& sound, float volume,
                                        bool loop) override;
    std::unique_ptr<Engine::StreamVoice> OpenStream(int sampleRate, int channels) override;

private:
    using Decoding = std::shared_future<DecodedSound>;
    // A sound decoded for playing once or for looping, which allow different lengths.
    struct Use {
        bool operator<(const Use& other) const;

        std::weak_ptr<const Engine::EncodedSound> sound;
        float longestSeconds = 0;
    };
    struct Entry {
        Decoding decoding;
        bool isReported = false;
    };

    // `launch` counts only for a sound that is asked for the first time.
    Entry& DecodingOf(const std::shared_ptr<const Engine::EncodedSound>& sound, float longestSeconds,
                      std::launch launch);
    // Takes the sound to be refused for that use, unless it has been decoded for it.
    void Refuse(const std::shared_ptr<const Engine::EncodedSound>& sound, float longestSeconds, std::string refusal);
    // Logs a refusal the first time it is seen.
    const DecodedSound& Decoded(const std::shared_ptr<const Engine::EncodedSound>& sound, float longestSeconds);

    bool isOpen = false;
    std::map<Use, Entry> decoded;
};

}  // namespace Platform
