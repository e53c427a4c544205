#pragma once

#include <SDL_mixer.h>

#include <atomic>
#include <memory>
#include <mutex>

#include "Engine/Ports/AudioOutput.h"
#include "Platform/Audio/VorbisLoop.h"

namespace Platform {

inline constexpr int MixRate = 44100;
inline constexpr int MixChannels = 2;
inline constexpr SDL_AudioFormat MixFormat = AUDIO_S16SYS;

// One of the mixer's channels, held from the start of a sound until its voice is destroyed. When none is free, the
// sound is not heard.
class MixerChannel {
public:
    static constexpr int Count = 64;

    MixerChannel();
    MixerChannel(const MixerChannel&) = delete;
    MixerChannel& operator=(const MixerChannel&) = delete;
    ~MixerChannel();

    // `effect`, if given, may rewrite the samples on the mixer's thread for as long as the channel is held.
    void Play(Mix_Chunk& chunk, bool loop, Mix_EffectFunc_t effect = nullptr, void* effectData = nullptr) const;
    void SetVolume(float volume) const;
    bool IsPlaying() const;

private:
    bool IsHeld() const { return index >= 0; }

    int index;
};

// Plays a decoded sound, or nothing when there is none.
class ChunkVoice final : public Engine::Voice {
public:
    ChunkVoice(std::shared_ptr<Mix_Chunk> chunk, float volume, bool loop);

    void SetVolume(float volume) override { channel.SetVolume(volume); }
    bool IsPlaying() const override { return channel.IsPlaying(); }

private:
    std::shared_ptr<Mix_Chunk> chunk;
    MixerChannel channel;
};

// Plays samples that are queued for it or that it decodes from a loop. The mixer streams only one piece of music by
// itself, so this loops a silent chunk and overwrites the silence.
class StreamedVoice final : public Engine::StreamVoice {
public:
    StreamedVoice(int sampleRate, int channels);
    StreamedVoice(std::unique_ptr<VorbisLoop> source, float volume);

    void SetVolume(float volume) override { channel.SetVolume(volume); }
    bool IsPlaying() const override { return !paused && channel.IsPlaying(); }
    void Queue(std::span<const float> samples) override;
    void DropQueued() override;
    void SetPaused(bool value) override { paused = value; }

private:
    void Start(SDL_AudioFormat format, int sampleRate, int channels, float volume);
    // On the mixer's thread.
    void Fill(void* samples, int bytes);

    std::unique_ptr<VorbisLoop> loop;
    std::mutex queueMutex;
    // Converts to the mixer's format on the way.
    std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> queue{nullptr, SDL_FreeAudioStream};
    std::atomic<bool> paused = false;
    // Last, so that the mixer has let go before the rest is destroyed.
    MixerChannel channel;
};

}  // namespace Platform
