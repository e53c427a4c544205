#pragma once

#include <future>
#include <map>
#include <memory>
#include <mutex>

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

    bool Prepare(const std::shared_ptr<const Engine::EncodedSound>& sound) override;
    std::optional<float> Measure(const std::shared_ptr<const Engine::EncodedSound>& sound) override;
    std::unique_ptr<Engine::Voice> Play(const std::shared_ptr<const Engine::EncodedSound>& sound, float volume,
                                        bool loop) override;
    std::unique_ptr<Engine::StreamVoice> OpenStream(int sampleRate, int channels) override;

private:
    // Of a null chunk when the bytes are no sound.
    using Decoding = std::shared_future<std::shared_ptr<Mix_Chunk>>;

    // `launch` counts only for a sound that is asked for the first time.
    const Decoding& DecodingOf(const std::shared_ptr<const Engine::EncodedSound>& sound, std::launch launch);
    std::shared_ptr<Mix_Chunk> Decoded(const std::shared_ptr<const Engine::EncodedSound>& sound);
    // On any thread.
    std::shared_ptr<Mix_Chunk> Decode(const std::string& bytes);

    bool isOpen = false;
    // The mixer sets a decoder up when it is first needed, and not safely for two threads.
    std::mutex decoderMutex;
    std::map<std::weak_ptr<const Engine::EncodedSound>, Decoding, std::owner_less<>> decoded;
};

}  // namespace Platform
