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

// The speakers. No operation fails or returns null: what cannot be played stays silent. That includes a sound refused,
// with an error and before it is decoded, for a rate that no mixer plays, for lasting longer than its use allows when
// it is decoded whole, or for decoding to nothing.
class AudioOutput {
public:
    // Played once: an effect lasts a few seconds, and a chunk of speech about a quarter of a minute.
    static constexpr float LongestShotSeconds = 2 * 60;
    // Played round and round, when it is decoded whole: the longest piece of music goes round in 64 seconds. An
    // output may stream a loop instead, which then may last any time.
    static constexpr float LongestLoopSeconds = 3 * 60;

    virtual ~AudioOutput() = default;

    // Decodes the sound off the frame, to be played once. Ask until it answers true; from then on measuring and
    // playing it take no time.
    virtual bool Prepare(const std::shared_ptr<const EncodedSound>& /*sound*/) { return true; }
    // In seconds, played once; nothing when the bytes are no sound or the sound is refused.
    virtual std::optional<float> Measure(const std::shared_ptr<const EncodedSound>& sound) = 0;
    virtual std::unique_ptr<Voice> Play(const std::shared_ptr<const EncodedSound>& sound, float volume, bool loop) = 0;
    virtual std::unique_ptr<StreamVoice> OpenStream(int sampleRate, int channels) = 0;
};

}  // namespace Engine
