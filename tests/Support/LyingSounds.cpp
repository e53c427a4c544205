/*
 * Builds WAV files and alters the sizes, rates and lengths stated in WAV, Ogg Vorbis and MPEG
 * files, all held in strings. The functions that alter a file take it by value and return the
 * changed copy; Put32 is the exception and writes in place. Both Ogg functions finish with Reseal,
 * as a page with a stale checksum would be rejected before its claim is read. The WAV functions
 * rely on the fixed header of 44 bytes that Wave lays out.
 */
#include "Support/LyingSounds.h"

#include <array>
#include <stdexcept>

namespace LyingSounds {
namespace {

// The fixed part of a page header. A table with one byte for each segment follows it, then the
// data.
constexpr std::size_t PageHeaderBytes = 27;
constexpr std::size_t SegmentCountAt = 26;
constexpr std::size_t GranuleAt = 6;
constexpr std::size_t ChecksumAt = 22;

// This CRC takes the highest bit first, starts from zero and is not inverted at the end, unlike
// the one in PNG files.
std::uint32_t OggChecksum(std::string_view page) {
    constexpr std::uint32_t Polynomial = 0x04C11DB7;
    static const auto table = [] {
        std::array<std::uint32_t, 256> entries{};
        for (std::uint32_t index = 0; index < entries.size(); ++index) {
            std::uint32_t value = index << 24;
            for (int bit = 0; bit < 8; ++bit) value = value & 0x80000000 ? value << 1 ^ Polynomial : value << 1;
            entries[index] = value;
        }
        return entries;
    }();
    std::uint32_t sum = 0;
    for (const char byte : page) sum = sum << 8 ^ table[(sum >> 24 ^ static_cast<unsigned char>(byte)) & 0xFF];
    return sum;
}

// The position must be the start of a page. One segment of 30 bytes makes 27 + 1 + 30 = 58.
std::size_t PageSize(const std::string& ogg, std::size_t at) {
    if (ogg.compare(at, 4, "OggS") != 0) throw std::invalid_argument("no Ogg page there");
    // Through unsigned char, since a count above 127 could turn negative as a plain char.
    const auto segments = static_cast<unsigned char>(ogg[at + SegmentCountAt]);
    std::size_t size = PageHeaderBytes + segments;
    for (std::size_t segment = 0; segment < segments; ++segment) {
        size += static_cast<unsigned char>(ogg[at + PageHeaderBytes + segment]);
    }
    return size;
}

void Reseal(std::string& ogg, std::size_t at) {
    // The checksum is defined over the page with its own field at zero, so the old one is cleared
    // first.
    Put32(ogg, at + ChecksumAt, 0);
    Put32(ogg, at + ChecksumAt, OggChecksum(std::string_view(ogg).substr(at, PageSize(ogg, at))));
}

}  // namespace

std::string Wave(std::uint32_t rate, std::uint16_t channels, std::size_t dataBytes) {
    constexpr std::uint16_t Bits = 16;
    // The dots hold the place of sizes that are set below. These 20 bytes, 16 of format and 8 of
    // data header make up the 44.
    std::string wave = "RIFF....WAVEfmt ....";
    wave.resize(wave.size() + 16);
    Put32(wave, 16, 16);
    wave[20] = 1;  // Plain samples.
    wave[22] = static_cast<char>(channels & 0xFF);
    wave[23] = static_cast<char>(channels >> 8);
    Put32(wave, 24, rate);
    // Two channels give 2 * 16 / 8 = 4 bytes a frame, and at a rate of 44100 that is 176400 bytes
    // a second.
    const std::uint32_t frameBytes = channels * Bits / 8;
    Put32(wave, 28, rate * frameBytes);
    wave[32] = static_cast<char>(frameBytes & 0xFF);
    wave[33] = static_cast<char>(frameBytes >> 8);
    wave[34] = Bits;
    wave += "data....";
    Put32(wave, DataSizeAt, static_cast<std::uint32_t>(dataBytes));
    // The new bytes are zeros, which is silence in signed samples.
    wave.resize(wave.size() + dataBytes);
    // The RIFF size leaves out its own first 8 bytes: with 100 bytes of data it is 144 - 8 = 136.
    Put32(wave, RiffSizeAt, static_cast<std::uint32_t>(wave.size() - 8));
    return wave;
}

std::string WithTagAfterSamples(std::string wave, std::size_t tagBytes, bool isPadded) {
    const std::size_t pad = isPadded ? tagBytes % 2 : 0;
    std::string tag = "LIST....INFOISFT....";
    // The outer size counts "INFO", the inner header and the padding; the inner one counts the
    // text alone. A padded tag of 5 bytes gives 12 + 5 + 1 = 18 outside and 5 inside.
    Put32(tag, 4, static_cast<std::uint32_t>(12 + tagBytes + pad));
    Put32(tag, 16, static_cast<std::uint32_t>(tagBytes));
    for (std::size_t at = 0; at < tagBytes; ++at) tag += static_cast<char>('a' + at % 26);
    tag.resize(tag.size() + pad);
    // After samples of an odd size, too.
    if (isPadded && wave.size() % 2 == 1) wave += '\0';
    wave += tag;
    Put32(wave, RiffSizeAt, static_cast<std::uint32_t>(wave.size() - 8));
    return wave;
}

std::string AsWrittenToAPipe(std::string wave, bool isFull) {
    // The smaller pair agrees with itself: 0x24 is 36, the header bytes between the RIFF size and
    // the samples.
    Put32(wave, RiffSizeAt, isFull ? 0xFFFFFFFF : 0x7FFFF024);
    Put32(wave, DataSizeAt, isFull ? 0xFFFFFFFF : 0x7FFFF000);
    return wave;
}

void Put32(std::string& bytes, std::size_t at, std::uint32_t value) {
    // A field that runs past the end makes at() throw.
    for (std::size_t index = 0; index < 4; ++index) bytes.at(at + index) = static_cast<char>(value >> 8 * index);
}

std::string WithVorbisRate(std::string ogg, std::uint32_t rate) {
    // The first page holds nothing but the identification header: its type and name, a version and the channels.
    constexpr std::size_t RateInHeader = 7 + 4 + 1;
    // With a single segment the rate is at 27 + 1 + 12 = 40.
    Put32(ogg, PageHeaderBytes + static_cast<unsigned char>(ogg[SegmentCountAt]) + RateInHeader, rate);
    Reseal(ogg, 0);
    return ogg;
}

std::string WithVorbisLength(std::string ogg, std::int64_t frames) {
    std::size_t last = 0;
    // Goes from page to page to find where the last begins; PageSize throws if something else than
    // a page comes up.
    for (std::size_t at = 0; at < ogg.size(); at += PageSize(ogg, at)) last = at;
    // As unsigned, the number splits into two plain halves; -1 becomes all ones in both.
    const auto value = static_cast<std::uint64_t>(frames);
    Put32(ogg, last + GranuleAt, static_cast<std::uint32_t>(value));
    Put32(ogg, last + GranuleAt + 4, static_cast<std::uint32_t>(value >> 32));
    Reseal(ogg, last);
    return ogg;
}

// Needs a page with a position other than zero. Without one, the walk leaves the string and
// compare throws.
std::size_t VorbisHeadersBytes(const std::string& ogg) {
    // The pages of headers end at the first that tells a position in the samples.
    std::size_t at = 0;
    while (ogg.compare(at + GranuleAt, 8, std::string(8, '\0')) == 0) at += PageSize(ogg, at);
    return at;
}

std::string WithMpegFrames(std::string mpeg, std::uint32_t frames) {
    constexpr unsigned FramesGiven = 1;
    std::size_t at = mpeg.find("Info");
    if (at == std::string::npos) at = mpeg.find("Xing");
    // Four bytes of flags follow the name, the lowest last, at 7. Its bit 0 says that the frame
    // count comes next, at 8.
    if (at == std::string::npos || !(mpeg.at(at + 7) & FramesGiven)) throw std::invalid_argument("no frame count");
    // The big end first, there.
    for (std::size_t index = 0; index < 4; ++index) mpeg[at + 8 + index] = static_cast<char>(frames >> 8 * (3 - index));
    return mpeg;
}

std::string Repeated(const std::string& bytes, int times) {
    std::string repeated;
    repeated.reserve(bytes.size() * static_cast<std::size_t>(times));
    for (int time = 0; time < times; ++time) repeated += bytes;
    return repeated;
}

}  // namespace LyingSounds
