#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Writes PNG files of every kind that the format has, chunk by chunk, so that a test knows each byte: the pixels go
// unfiltered into stored deflate blocks.
namespace PngWriter {

inline constexpr std::string_view Signature{"\x89PNG\r\n\x1A\n", 8};
// The bytes that the signature and the header chunk take.
inline constexpr std::size_t HeaderBytes = 33;

enum ColorType : std::uint8_t { Grey = 0, Rgb = 2, Palette = 3, GreyAlpha = 4, Rgba = 6 };

std::uint32_t Crc(std::string_view kindAndData);
// A zlib stream of stored blocks.
std::string Stored(std::string_view bytes);
std::string BigEndian(std::uint32_t value, int bytes = 4);

// Length, kind, data and checksum.
std::string Chunk(std::string_view kind, std::string_view data);

struct Picture {
    int width = 1;
    int height = 1;
    ColorType colorType = Rgba;
    int bitDepth = 8;
    bool isInterlaced = false;
    // Of each pixel in turn, a sample for each channel: an index into the palette, or a value below 2^bitDepth.
    std::vector<std::uint16_t> samples;
    // Chunks to go between the header and the pixels, such as PLTE and tRNS, and after the pixels.
    std::string before;
    std::string after;
    // How many IDAT chunks the pixels are shared among.
    int pieces = 1;
};

std::string Encode(const Picture& picture);

// With the chunk put in after the header.
std::string WithChunkAfterHeader(std::string_view png, std::string_view chunk);

// Where each chunk begins, in order.
std::vector<std::size_t> ChunkStarts(std::string_view png);

}  // namespace PngWriter
