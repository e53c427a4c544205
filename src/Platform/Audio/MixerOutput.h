#pragma once

#include <map>
#include <memory>

#include "Engine/Ports/AudioOutput.h"

struct Mix_Chunk;

namespace Platform {

// Sound through SDL2_mixer, of which a process has one. Loops are decoded bit by bit as they play; any other sound is
// decoded whole, and kept for as long as its clip exists. Without a device it warns once and plays into the void.
class MixerOutput final : public Engine::AudioOutput {
public:
    MixerOutput();
    MixerOutput(const MixerOutput&) = delete;
    MixerOutput& operator=(const MixerOutput&) = delete;
    ~MixerOutput() override;

    std::optional<float> Measure(const std::shared_ptr<const Engine::EncodedSound>& sound) override;
    std::unique_ptr<Engine::Voice> Play(const std::shared_ptr<const Engine::EncodedSound>& sound, float volume,
                                        bool loop) override;
    std::unique_ptr<Engine::StreamVoice> OpenStream(int sampleRate, int channels) override;

private:
    // Null when the bytes are no sound.
    std::shared_ptr<Mix_Chunk> Decoded(const std::shared_ptr<const Engine::EncodedSound>& sound);

    bool isOpen = false;
    std::map<std::weak_ptr<const Engine::EncodedSound>, std::shared_ptr<Mix_Chunk>, std::owner_less<>> decoded;
};

}  // namespace Platform
