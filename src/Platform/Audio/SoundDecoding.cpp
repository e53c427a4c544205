#include "Platform/Audio/SoundDecoding.h"

#include <fmt/core.h>
#include <mpg123.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <vector>

#include "Platform/Audio/MixerVoices.h"
#include "Platform/Audio/SoundHeader.h"
#include "Platform/Audio/VorbisLoop.h"

namespace Platform {
namespace {

// Samples are decoded and converted this many bytes at a time.
constexpr std::size_t DecodeBlockBytes = 16 * 1024;
// A decoder may give a frame of samples more or less than a header claims: a frame of MPEG layer III is 1152 long.
constexpr std::int64_t SlackFrames = 1152;
constexpr int MixFrameBytes = MixChannels * SDL_AUDIO_BITSIZE(MixFormat) / CHAR_BIT;

template <class... Args>
DecodedSound Refused(fmt::format_string<Args...> format, Args&&... arguments) {
    return {.refusal = fmt::format(format, std::forward<Args>(arguments)...)};
}

// Brings samples to the mixer's format as they come, and keeps the result.
class MixerSamples {
public:
    // Takes at most `mostFrames` of the header's rate and channels.
    MixerSamples(SDL_AudioFormat format, const SoundHeader& header, std::int64_t mostFrames)
        : format(format),
          rate(header.rate),
          frameBytes(SDL_AUDIO_BITSIZE(format) / CHAR_BIT * header.channels),
          mostFrames(mostFrames) {
        stream.reset(SDL_NewAudioStream(format, static_cast<Uint8>(header.channels), static_cast<int>(rate), MixFormat,
                                        MixChannels, MixRate));
        const std::int64_t expected = MixFrames(std::min(header.frames, mostFrames) + PaddingFrames());
        held->bytes.reserve(static_cast<std::size_t>(expected) * MixFrameBytes);
    }

    // False when the samples go beyond the most frames, or cannot be converted; `Failure` then says why.
    bool Put(std::span<const char> samples) {
        bytes += static_cast<std::int64_t>(samples.size());
        if (Frames() > mostFrames) {
            failure = "it holds more samples than its header claims";
            return false;
        }
        if (stream && SDL_AudioStreamPut(stream.get(), samples.data(), static_cast<int>(samples.size())) == 0) {
            return Take();
        }
        failure = fmt::format("its samples cannot be converted ({})", SDL_GetError());
        return false;
    }

    // Null when the samples cannot be converted, or there are none.
    std::shared_ptr<Mix_Chunk> Finish() {
        // The converter keeps back the last samples, and flushing does not bring them all out: silence does, and is
        // cut off again.
        const std::vector<char> silence(static_cast<std::size_t>(PaddingFrames() * frameBytes),
                                        static_cast<char>(format == AUDIO_U8 ? 0x80 : 0));
        if (SDL_AudioStreamPut(stream.get(), silence.data(), static_cast<int>(silence.size())) < 0 ||
            SDL_AudioStreamFlush(stream.get()) < 0 || !Take()) {
            return nullptr;
        }
        held->bytes.resize(std::min(held->bytes.size(), static_cast<std::size_t>(MixFrames(Frames())) * MixFrameBytes));
        if (held->bytes.empty() || !std::in_range<Uint32>(held->bytes.size())) return nullptr;
        held->chunk = {
            .abuf = held->bytes.data(), .alen = static_cast<Uint32>(held->bytes.size()), .volume = MIX_MAX_VOLUME};
        return {held, &held->chunk};
    }

    std::int64_t Frames() const { return bytes / frameBytes; }
    const std::string& Failure() const { return failure; }

private:
    struct Held {
        std::vector<Uint8> bytes;
        Mix_Chunk chunk{};
    };

    // Enough for the converter's filter at any rate.
    std::int64_t PaddingFrames() const { return std::max<std::int64_t>(1024, rate / 10); }
    std::int64_t MixFrames(std::int64_t count) const { return (count * MixRate + rate / 2) / rate; }

    bool Take() {
        for (int available = 0; (available = SDL_AudioStreamAvailable(stream.get())) > 0;) {
            const std::size_t size = held->bytes.size();
            held->bytes.resize(size + static_cast<std::size_t>(available));
            const int got = SDL_AudioStreamGet(stream.get(), held->bytes.data() + size, available);
            held->bytes.resize(size + static_cast<std::size_t>(std::max(got, 0)));
            if (got <= 0) return got == 0;
        }
        return true;
    }

    SDL_AudioFormat format;
    long rate;
    int frameBytes;
    std::int64_t mostFrames;
    // Put so far, which a block need not hold in whole frames.
    std::int64_t bytes = 0;
    std::string failure;
    std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> stream{nullptr, SDL_FreeAudioStream};
    std::shared_ptr<Held> held = std::make_shared<Held>();
};

DecodedSound Finished(MixerSamples& samples) {
    if (auto chunk = samples.Finish()) return {.chunk = std::move(chunk)};
    if (samples.Frames() == 0) return Refused("it holds no samples");
    return Refused("its samples cannot be converted ({})", SDL_GetError());
}

// Of `size` bytes, the little end first.
std::uint32_t Little(std::string_view bytes, std::size_t at, std::size_t size) {
    std::uint32_t value = 0;
    for (std::size_t index = size; index-- > 0;) value = value << 8 | static_cast<unsigned char>(bytes[at + index]);
    return value;
}

void PutLittle(std::string& bytes, std::uint32_t value) {
    for (int index = 0; index < 4; ++index) bytes += static_cast<char>(value >> 8 * index & 0xFF);
}

// A WAV file as SDL reads it: a header of its own, with sizes that the file bears out, and the samples where they lie.
class WaveForDecoding {
public:
    WaveForDecoding(std::string_view format, std::optional<std::string_view> facts, std::string_view samples)
        : samples(samples) {
        head = "RIFF....WAVE";
        const auto add = [&](std::string_view id, std::string_view body) {
            head += id;
            PutLittle(head, static_cast<std::uint32_t>(body.size()));
            head += body;
            if (body.size() % 2 == 1) head += '\0';
        };
        add("fmt ", format);
        if (facts) add("fact", *facts);
        head += "data";
        PutLittle(head, static_cast<std::uint32_t>(samples.size()));
        const std::string size = [&] {
            std::string bytes;
            PutLittle(bytes, static_cast<std::uint32_t>(Size() - 8));
            return bytes;
        }();
        head.replace(4, 4, size);
    }

    // Reads this until it is closed, which SDL does.
    SDL_RWops* Open() {
        SDL_RWops* source = SDL_AllocRW();
        if (!source) return nullptr;
        source->hidden.unknown.data1 = this;
        source->size = [](SDL_RWops* self) { return Of(self).Size(); };
        source->seek = [](SDL_RWops* self, Sint64 offset, int whence) { return Of(self).Seek(offset, whence); };
        source->read = [](SDL_RWops* self, void* into, std::size_t size, std::size_t count) {
            return Of(self).Read(static_cast<char*>(into), size, count);
        };
        source->write = [](SDL_RWops*, const void*, std::size_t, std::size_t) { return std::size_t{0}; };
        source->close = [](SDL_RWops* self) {
            SDL_FreeRW(self);
            return 0;
        };
        return source;
    }

private:
    static WaveForDecoding& Of(SDL_RWops* source) {
        return *static_cast<WaveForDecoding*>(source->hidden.unknown.data1);
    }

    Sint64 Size() const { return static_cast<Sint64>(head.size() + samples.size()); }

    Sint64 Seek(Sint64 offset, int whence) {
        const Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? at : Size();
        if (offset < -base || offset > Size() - base) return -1;
        return at = base + offset;
    }

    std::size_t Read(char* into, std::size_t size, std::size_t count) {
        if (size == 0) return 0;
        const auto wanted = static_cast<Sint64>(std::min(count, static_cast<std::size_t>(Size() - at) / size) * size);
        for (Sint64 left = wanted; left > 0;) {
            const bool inHead = at < static_cast<Sint64>(head.size());
            const std::string_view part = inHead ? std::string_view(head).substr(static_cast<std::size_t>(at))
                                                 : samples.substr(static_cast<std::size_t>(at) - head.size());
            const std::size_t taken = std::min(part.size(), static_cast<std::size_t>(left));
            std::memcpy(into, part.data(), taken);
            into += taken;
            at += static_cast<Sint64>(taken);
            left -= static_cast<Sint64>(taken);
        }
        return static_cast<std::size_t>(wanted) / size;
    }

    std::string head;
    std::string_view samples;
    Sint64 at = 0;
};

bool IsChunkName(std::string_view id) {
    return std::ranges::all_of(id, [](char letter) { return letter >= ' ' && letter <= '~'; });
}

// The samples of a WAV file are counted from its sizes before SDL decodes them. Sizes that claim more than the file
// holds, as those of a file written to a pipe or cut short do, end with the file; so does whatever follows the samples
// and makes no sense, as a tag cut short does.
DecodedSound DecodeWave(std::string_view bytes, float longestSeconds) {
    constexpr std::size_t ChunksStart = 12;
    constexpr std::size_t ChunkHeaderBytes = 8;
    constexpr std::size_t FormatBytes = 16;
    if (bytes.size() < ChunksStart || bytes.substr(8, 4) != "WAVE") return {};
    std::optional<std::string_view> format;
    std::optional<std::string_view> facts;
    std::optional<std::string_view> samples;
    for (std::size_t at = ChunksStart; at + ChunkHeaderBytes <= bytes.size();) {
        const std::string_view id = bytes.substr(at, 4);
        std::size_t size = Little(bytes, at + 4, 4);
        const std::size_t left = bytes.size() - at - ChunkHeaderBytes;
        if (id == "data" && !samples) size = std::min(size, left);
        if (!IsChunkName(id) || size > left) {
            if (format && samples) break;
            // What follows a chunk that claims fewer bytes than it has would be taken for chunks of their own.
            if (!IsChunkName(id)) return Refused("its chunks end after {} of its {} bytes", at, bytes.size());
            return Refused("its chunk \"{}\" claims {} bytes, and {} are left", id, size, left);
        }
        at += ChunkHeaderBytes;
        if (id == "fmt " && !format) format = bytes.substr(at, size);
        if (id == "fact" && !facts) facts = bytes.substr(at, size);
        if (id == "data" && !samples) samples = bytes.substr(at, size);
        at += size + size % 2;
    }
    if (!format || format->size() < FormatBytes || !samples) return Refused("it has no format or no samples");
    const auto bits = static_cast<int>(Little(*format, 14, 2));
    SoundHeader header{.rate = Little(*format, 4, 4), .channels = static_cast<int>(Little(*format, 2, 2))};
    if (bits == 0 || header.channels == 0) return Refused("its header gives no size of sample");
    // Compressed samples take 4 bits at the least, so this is the most that the data can hold.
    header.frames = static_cast<std::int64_t>(samples->size()) * CHAR_BIT / (bits * header.channels);
    if (auto refusal = header.Refusal(longestSeconds); !refusal.empty()) return {.refusal = std::move(refusal)};

    SDL_AudioSpec layout{};
    Uint8* decoded = nullptr;
    Uint32 length = 0;
    WaveForDecoding wave(*format, facts, *samples);
    if (!SDL_LoadWAV_RW(wave.Open(), 1, &layout, &decoded, &length)) {
        return Refused("it cannot be decoded ({})", SDL_GetError());
    }
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> held(decoded, SDL_FreeWAV);
    if (layout.freq != header.rate || layout.channels != header.channels)
        return Refused("it decodes to another format");
    MixerSamples mixed(layout.format, header, header.frames + SlackFrames);
    // The converter takes whole frames only.
    const std::size_t frameBytes = SDL_AUDIO_BITSIZE(layout.format) / CHAR_BIT * std::size_t{layout.channels};
    const std::size_t blockBytes = DecodeBlockBytes - DecodeBlockBytes % frameBytes;
    const std::span all(reinterpret_cast<const char*>(decoded), length - length % frameBytes);
    for (std::size_t at = 0; at < all.size(); at += blockBytes) {
        if (!mixed.Put(all.subspan(at, std::min(blockBytes, all.size() - at)))) return {.refusal = mixed.Failure()};
    }
    return Finished(mixed);
}

// Ogg Vorbis claims its length on its last page.
DecodedSound DecodeVorbis(std::string_view bytes, float longestSeconds) {
    VorbisFile file(bytes);
    if (!file.IsOpen()) return {};
    const auto header = file.Header();
    if (!header) return Refused("its parts differ in rate or channels");
    if (auto refusal = header->Refusal(longestSeconds); !refusal.empty()) return {.refusal = std::move(refusal)};

    MixerSamples mixed(AUDIO_S16LSB, *header, header->frames + SlackFrames);
    std::array<char, DecodeBlockBytes> block{};
    while (const int count = file.Read(block)) {
        if (!mixed.Put(std::span(block).first(static_cast<std::size_t>(count)))) return {.refusal = mixed.Failure()};
    }
    if (mixed.Frames() + SlackFrames < header->frames) {
        return Refused("it holds {} samples, and its header claims {}", mixed.Frames(), header->frames);
    }
    return Finished(mixed);
}

bool IsMpeg(std::string_view bytes) {
    constexpr unsigned char MpegSyncBits = 0xE0;
    const bool isMpegFrame = bytes.size() > 1 && bytes[0] == '\xFF' && (bytes[1] & MpegSyncBits) == MpegSyncBits;
    return isMpegFrame || bytes.starts_with("ID3");
}

// What the header frame that most encoders write in place of the first frame claims, when there is one.
std::optional<std::int64_t> ClaimedMpegFrames(std::string_view bytes) {
    const auto byte = [&](std::size_t at) { return at < bytes.size() ? static_cast<unsigned char>(bytes[at]) : 0u; };
    std::size_t at = 0;
    if (bytes.starts_with("ID3")) {
        constexpr unsigned HasFooter = 0x10;
        constexpr std::size_t TagHeaderBytes = 10;
        at = TagHeaderBytes * (byte(5) & HasFooter ? 2 : 1);
        // Seven bits to a byte, the big end first.
        for (std::size_t index = 6; index < TagHeaderBytes; ++index) {
            at += std::size_t{byte(index) & 0x7Fu} << 7 * (9 - index);
        }
    }
    constexpr unsigned Mpeg1 = 3;
    constexpr unsigned Mono = 3;
    const bool isMpeg1 = (byte(at + 1) >> 3 & 3) == Mpeg1;
    const bool isMono = byte(at + 3) >> 6 == Mono;
    const std::size_t tag = at + 4 + (isMpeg1 ? (isMono ? 17 : 32) : (isMono ? 9 : 17));
    constexpr unsigned FramesGiven = 1;
    if (tag > bytes.size() || (bytes.substr(tag, 4) != "Xing" && bytes.substr(tag, 4) != "Info") ||
        !(byte(tag + 7) & FramesGiven)) {
        return std::nullopt;
    }
    std::int64_t frames = 0;
    for (std::size_t index = tag + 8; index < tag + 12; ++index) frames = frames << 8 | byte(index);
    return frames;
}

struct MemoryReader {
    static mpg123_ssize_t Read(void* reader, void* into, std::size_t count) {
        auto& self = *static_cast<MemoryReader*>(reader);
        count = std::min(count, self.bytes.size() - self.at);
        std::memcpy(into, self.bytes.data() + self.at, count);
        self.at += count;
        return static_cast<mpg123_ssize_t>(count);
    }

    static off_t Seek(void* reader, off_t offset, int origin) {
        auto& self = *static_cast<MemoryReader*>(reader);
        const off_t base = origin == SEEK_SET   ? 0
                           : origin == SEEK_CUR ? static_cast<off_t>(self.at)
                                                : static_cast<off_t>(self.bytes.size());
        if (offset < -base || offset > static_cast<off_t>(self.bytes.size()) - base) return -1;
        self.at = static_cast<std::size_t>(base + offset);
        return static_cast<off_t>(self.at);
    }

    std::string_view bytes;
    std::size_t at = 0;
};

struct MpegFormat {
    long rate = 0;
    int channels = 0;
    int encoding = 0;

    bool operator==(const MpegFormat&) const = default;
};

std::optional<MpegFormat> FormatOf(mpg123_handle* decoder) {
    MpegFormat format;
    if (mpg123_getformat(decoder, &format.rate, &format.channels, &format.encoding) != MPG123_OK) return std::nullopt;
    return format;
}

// MPEG audio tells its length only in an optional header frame, so its frames are counted, which decodes nothing,
// before any is decoded.
DecodedSound DecodeMpeg(std::string_view bytes, float longestSeconds) {
    const std::unique_ptr<mpg123_handle, decltype(&mpg123_delete)> decoder(mpg123_new(nullptr, nullptr), mpg123_delete);
    if (!decoder) return {};
    mpg123_param(decoder.get(), MPG123_ADD_FLAGS, MPG123_QUIET, 0);
    // At the file's own rate and channels, so that nothing is converted before it is counted.
    mpg123_format_none(decoder.get());
    const long* rates = nullptr;
    std::size_t rateCount = 0;
    mpg123_rates(&rates, &rateCount);
    for (const long rate : std::span(rates, rateCount)) {
        mpg123_format(decoder.get(), rate, MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
    }
    MemoryReader reader{bytes};
    if (mpg123_replace_reader_handle(decoder.get(), &MemoryReader::Read, &MemoryReader::Seek, nullptr) != MPG123_OK ||
        mpg123_open_handle(decoder.get(), &reader) != MPG123_OK) {
        return {};
    }
    const auto format = FormatOf(decoder.get());
    if (!format) return {};
    if (mpg123_scan(decoder.get()) != MPG123_OK) return Refused("its frames cannot be counted");
    const SoundHeader header{
        .rate = format->rate, .channels = format->channels, .frames = mpg123_length(decoder.get())};
    const std::int64_t mpegFrames = mpg123_framelength(decoder.get());
    if (header.frames < 0 || mpegFrames < 0) return Refused("its frames cannot be counted");
    if (const auto claimed = ClaimedMpegFrames(bytes); claimed && std::abs(*claimed - mpegFrames) > 1) {
        return Refused("its header claims {} frames, and it holds {}", *claimed, mpegFrames);
    }
    if (auto refusal = header.Refusal(longestSeconds); !refusal.empty()) return {.refusal = std::move(refusal)};

    MixerSamples mixed(AUDIO_S16SYS, header, header.frames + SlackFrames);
    std::array<char, DecodeBlockBytes> block{};
    for (;;) {
        std::size_t count = 0;
        const int result = mpg123_read(decoder.get(), block.data(), block.size(), &count);
        if (!mixed.Put(std::span(block).first(count))) return {.refusal = mixed.Failure()};
        if (result == MPG123_NEW_FORMAT && FormatOf(decoder.get()) != format) {
            return Refused("it changes its rate or channels");
        }
        if (result != MPG123_OK && result != MPG123_NEW_FORMAT) break;
    }
    return Finished(mixed);
}

}  // namespace

DecodedSound DecodeSound(std::string_view bytes, float longestSeconds) {
    if (!std::in_range<int>(bytes.size())) return {};
    if (bytes.starts_with("RIFF")) return DecodeWave(bytes, longestSeconds);
    if (bytes.starts_with("OggS")) return DecodeVorbis(bytes, longestSeconds);
    if (IsMpeg(bytes)) return DecodeMpeg(bytes, longestSeconds);
    return {};
}

}  // namespace Platform
