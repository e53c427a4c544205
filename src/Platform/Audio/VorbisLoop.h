#pragma once

#include <SDL_rwops.h>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "Engine/Ports/AudioOutput.h"
#include "Platform/Audio/SoundHeader.h"

namespace Platform {

// Ogg Vorbis bytes open for decoding, which must outlive it. Opening reads the headers and the last page, and decodes
// nothing.
class VorbisFile {
public:
    explicit VorbisFile(std::string_view bytes);
    VorbisFile(const VorbisFile&) = delete;
    VorbisFile& operator=(const VorbisFile&) = delete;
    ~VorbisFile() { ov_clear(&file); }

    // False when the bytes are no Ogg Vorbis.
    bool IsOpen() const { return isOpen; }
    // Nothing when the file is chained from parts of different rates or channels.
    std::optional<SoundHeader> Header();
    // Interleaved, signed, little-endian 16-bit samples. Returns how many bytes it wrote: 0 at the end or when the
    // file is damaged.
    int Read(std::span<char> block);
    bool Rewind() { return ov_pcm_seek(&file, 0) == 0; }

private:
    std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> bytes{nullptr, SDL_RWclose};
    OggVorbis_File file{};
    bool isOpen = false;
};

struct OpenedLoop;

// Decodes an Ogg Vorbis file a little at a time, going round from its end to its beginning without a gap. As it holds
// no more than a block of samples at a time, its length costs nothing, and is not bounded.
class VorbisLoop {
public:
    static OpenedLoop Open(std::shared_ptr<const Engine::EncodedSound> sound);

    int SampleRate() const { return static_cast<int>(header.rate); }
    int Channels() const { return header.channels; }
    // As VorbisFile::Read, but it only comes to an end when the file is damaged. It goes round after the length that
    // the header claims, so that no lie can make a loop longer.
    int Read(std::span<char> block);

private:
    explicit VorbisLoop(std::shared_ptr<const Engine::EncodedSound> sound)
        : sound(std::move(sound)), file(this->sound->bytes) {}

    std::shared_ptr<const Engine::EncodedSound> sound;
    VorbisFile file;
    SoundHeader header;
    // In frames, from the beginning.
    std::int64_t position = 0;
};

struct OpenedLoop {
    // Null when the bytes are no Ogg Vorbis, or no loop that may be played.
    std::unique_ptr<VorbisLoop> loop;
    // Why Ogg Vorbis bytes are no loop that may be played: a rate or channels that the mixer cannot play, or no
    // samples at all. Empty when they are a loop, or no Ogg Vorbis.
    std::string refusal;
};

}  // namespace Platform
