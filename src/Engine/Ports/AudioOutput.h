#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>

namespace Engine {

// An Ogg Vorbis, WAV or MPEG file held in memory.
struct EncodedSound {
    std::string name;
    std::string bytes;
};

// One thing that is sounding. Destroying it cuts the sound; it must not outlive its output.
class Voice {
public:
    virtual ~Voice() = default;

    // From 0 to 1.
    virtual void SetVolume(float volume) = 0;
    virtual bool IsPlaying() const = 0;
};

// A voice that plays samples as they are handed to it, and is silent while it has none.
class StreamVoice : public Voice {
public:
    // The channels are interleaved.
    virtual void Queue(std::span<const float> samples) = 0;
    virtual void DropQueued() = 0;
    virtual void SetPaused(bool paused) = 0;
};

// The speakers. No operation fails or returns null: what cannot be played stays silent.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    // Decodes the sound off the frame. Ask until it answers true; from then on measuring and playing it take no time.
    virtual bool Prepare(const std::shared_ptr<const EncodedSound>& /*sound*/) { return true; }
    // In seconds; nothing when the bytes are no sound.
    virtual std::optional<float> Measure(const std::shared_ptr<const EncodedSound>& sound) = 0;
    virtual std::unique_ptr<Voice> Play(const std::shared_ptr<const EncodedSound>& sound, float volume, bool loop) = 0;
    virtual std::unique_ptr<StreamVoice> OpenStream(int sampleRate, int channels) = 0;
};

}  // namespace Engine
