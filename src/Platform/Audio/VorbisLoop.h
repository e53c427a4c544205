#pragma once

#include <SDL_rwops.h>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <memory>
#include <span>

#include "Engine/Ports/AudioOutput.h"

namespace Platform {

// Decodes an Ogg Vorbis file a little at a time, going round from its end to its beginning without a gap.
class VorbisLoop {
public:
    // Null when the bytes are no Ogg Vorbis.
    static std::unique_ptr<VorbisLoop> Open(std::shared_ptr<const Engine::EncodedSound> sound);

    VorbisLoop() = default;
    VorbisLoop(const VorbisLoop&) = delete;
    VorbisLoop& operator=(const VorbisLoop&) = delete;
    ~VorbisLoop() { ov_clear(&file); }

    int SampleRate() const { return static_cast<int>(file.vi->rate); }
    int Channels() const { return file.vi->channels; }
    // Interleaved, signed, little-endian 16-bit samples. Returns how many bytes it wrote: 0 when the file is damaged.
    int Read(std::span<char> block);

private:
    std::shared_ptr<const Engine::EncodedSound> sound;
    std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> bytes{nullptr, SDL_RWclose};
    OggVorbis_File file{};
};

}  // namespace Platform
