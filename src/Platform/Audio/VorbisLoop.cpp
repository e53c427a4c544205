/*
 * Decodes Ogg Vorbis out of memory with vorbisfile, whose callbacks read from an SDL_RWops over
 * the caller's bytes. VorbisLoop::Open makes sure that the file opened, checks its header, proves
 * with a trial read that samples come out, and rewinds. From then on Read hands out blocks and
 * counts their frames in `position`, which tells it when to go back to the start.
 */
#include "Platform/Audio/VorbisLoop.h"

#include <algorithm>
#include <array>
#include <climits>
#include <utility>

namespace Platform {
namespace {

constexpr int LittleEndian = 0;
constexpr int BytesPerSample = 2;
constexpr int Signed = 1;
// Enough for a packet or two.
constexpr std::size_t ProbeBytes = 4096;

SDL_RWops* Bytes(void* source) {
    return static_cast<SDL_RWops*>(source);
}

// There is no close function, so ov_clear leaves the stream to the unique_ptr that owns it.
// SDL_RWseek returns the new offset, where vorbisfile expects 0 for success.
constexpr ov_callbacks FromMemory{
    .read_func = [](void* into, std::size_t size, std::size_t count,
                    void* source) { return SDL_RWread(Bytes(source), into, size, count); },
    .seek_func = [](void* source, ogg_int64_t offset,
                    int origin) { return SDL_RWseek(Bytes(source), offset, origin) < 0 ? -1 : 0; },
    .tell_func = [](void* source) { return static_cast<long>(SDL_RWtell(Bytes(source))); },
};

}  // namespace

VorbisFile::VorbisFile(std::string_view bytes) {
    // SDL takes the size as an int; bytes beyond that leave the file not open.
    if (!std::in_range<int>(bytes.size())) return;
    this->bytes.reset(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
    isOpen = this->bytes && ov_open_callbacks(this->bytes.get(), &file, nullptr, 0, FromMemory) == 0;
}

std::optional<SoundHeader> VorbisFile::Header() {
    const vorbis_info* first = ov_info(&file, 0);
    if (!first) return std::nullopt;
    // The -1 asks for the total of all chained parts. It is negative when vorbisfile cannot tell,
    // and then there is no header.
    const SoundHeader header{.rate = first->rate, .channels = first->channels, .frames = ov_pcm_total(&file, -1)};
    for (int part = 1; part < ov_streams(&file); ++part) {
        const vorbis_info* info = ov_info(&file, part);
        if (!info || info->rate != header.rate || info->channels != header.channels) return std::nullopt;
    }
    return header.frames >= 0 ? std::optional(header) : std::nullopt;
}

int VorbisFile::Read(std::span<char> block) {
    const long count = ov_read(&file, block.data(), static_cast<int>(std::min<std::size_t>(block.size(), INT_MAX)),
                               LittleEndian, BytesPerSample, Signed, nullptr);
    return static_cast<int>(std::max(count, 0L));
}

OpenedLoop VorbisLoop::Open(std::shared_ptr<const Engine::EncodedSound> sound) {
    std::unique_ptr<VorbisLoop> loop(new VorbisLoop(std::move(sound)));
    if (!loop->file.IsOpen()) return {};
    const auto header = loop->file.Header();
    if (!header) return {.refusal = "its parts differ in rate or channels"};
    if (auto refusal = header->FormatRefusal(); !refusal.empty()) return {.refusal = std::move(refusal)};
    // Read counts with the header, so this has to come before the probe.
    loop->header = *header;
    // One that gives no samples from its start would be silent for ever.
    std::array<char, ProbeBytes> probe{};
    if (loop->Read(probe) == 0) return {.refusal = "it decodes to nothing"};
    if (!loop->file.Rewind()) return {.refusal = "it cannot go back to its start"};
    // The probe moved both the decoder and the count, so both go back.
    loop->position = 0;
    return {.loop = std::move(loop)};
}

int VorbisLoop::Read(std::span<char> block) {
    // Two channels make 4 bytes a frame. It cannot be 0, as Open refuses a header with no channels
    // before the first Read.
    const std::int64_t frameBytes = std::int64_t{BytesPerSample} * header.channels;
    // Goes round where the header says that the sound ends, whatever follows.
    const auto left = [&] { return static_cast<std::size_t>((header.frames - position) * frameBytes); };
    // With 1000 stereo frames claimed and `position` at 990, 40 bytes are left: a block of 4096
    // gets at most those, and the next call starts over.
    if (left() == 0 && file.Rewind()) position = 0;
    int count = file.Read(block.first(std::min(block.size(), left())));
    // The samples ran out before the claimed length. It goes back just once, so a file that gives
    // nothing returns 0 instead of looping for ever.
    if (count == 0 && file.Rewind()) {
        position = 0;
        count = file.Read(block.first(std::min(block.size(), left())));
    }
    position += count / frameBytes;
    return count;
}

}  // namespace Platform
