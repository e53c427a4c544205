/*
 * Turns a Picture into the bytes of a PNG file. Encode packs the pixels into scanlines, Stored
 * wraps them in a zlib stream without compressing them, and the stream is cut into IDAT chunks
 * between the header and the end. Chunk gives each its length and CRC, while the stream carries an
 * Adler-32 sum of its own. The samples are not checked: there must be width * height * channels of
 * them, row by row.
 */
#include "Support/PngWriter.h"

#include <array>

namespace PngWriter {
namespace {

int Channels(ColorType type) {
    switch (type) {
        case Grey:
        case Palette: return 1;
        case GreyAlpha: return 2;
        case Rgb: return 3;
        case Rgba: return 4;
    }
    return 0;
}

// One scanline of these pixels of a row, behind its filter byte.
std::string Scanline(const Picture& picture, int y, int firstX, int stepX) {
    const int channels = Channels(picture.colorType);
    // Filter type 0: the bytes that follow are the samples themselves.
    std::string line(1, '\0');
    unsigned byte = 0;
    int bits = 0;
    for (int x = firstX; x < picture.width; x += stepX) {
        for (int channel = 0; channel < channels; ++channel) {
            const std::uint16_t sample =
                picture.samples[(static_cast<std::size_t>(y) * picture.width + x) * channels + channel];
            if (picture.bitDepth == 16) {
                line += BigEndian(sample, 2);
            } else if (picture.bitDepth == 8) {
                line += static_cast<char>(sample);
            } else {
                // Small samples fill a byte from its high end: at depth 2, the samples 1, 2, 3, 0
                // give 0x6C. One that is too large for the depth would spill into its neighbour.
                byte = byte << picture.bitDepth | sample;
                bits += picture.bitDepth;
                if (bits == 8) {
                    line += static_cast<char>(byte);
                    byte = 0;
                    bits = 0;
                }
            }
        }
    }
    // A row ends on a whole byte, with zeros in the low bits: 1, 0, 1 at depth 1 gives 0xA0.
    if (bits > 0) line += static_cast<char>(byte << (8 - bits));
    return line;
}

}  // namespace

// The reflected CRC-32, lowest bit first. The table is built on the first call and kept.
std::uint32_t Crc(std::string_view kindAndData) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> values{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) != 0 ? 0xEDB88320U ^ (c >> 1) : c >> 1;
            values[n] = c;
        }
        return values;
    }();
    std::uint32_t crc = 0xFFFFFFFFU;
    for (const char byte : kindAndData) crc = table[(crc ^ static_cast<std::uint8_t>(byte)) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFU;
}

// The highest byte comes first: 0x1234 in 2 bytes gives 12 34.
std::string BigEndian(std::uint32_t value, int bytes) {
    std::string text;
    for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8) text += static_cast<char>(value >> shift & 0xFF);
    return text;
}

std::string Stored(std::string_view bytes) {
    // The most that the 16-bit length of a stored block can tell.
    constexpr std::size_t BlockBytes = 65535;
    // The zlib header; read as one number, 0x7801 is a multiple of 31, as zlib demands.
    std::string stream("\x78\x01", 2);
    std::size_t at = 0;
    // The body runs at least once, so that empty input still gets its final block, of length 0.
    do {
        const std::size_t size = std::min(BlockBytes, bytes.size() - at);
        const bool isLast = at + size == bytes.size();
        // Bit 0 marks the last block, and the zeros above it mean that it is stored. 70000 bytes
        // make a block of 65535 and a last one of 4465.
        stream += static_cast<char>(isLast ? 1 : 0);
        // Deflate wants the low byte first, unlike the rest of the file, and then the complement
        // of the length.
        stream += static_cast<char>(size & 0xFF);
        stream += static_cast<char>(size >> 8);
        stream += static_cast<char>(~size & 0xFF);
        stream += static_cast<char>((~size >> 8) & 0xFF);
        stream += bytes.substr(at, size);
        at += size;
    } while (at < bytes.size());
    // Adler-32: a is 1 plus the sum of the bytes, b the sum of all values of a. The single byte 97
    // leaves 98 in both, which gives 0x00620062.
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (const char byte : bytes) {
        a = (a + static_cast<std::uint8_t>(byte)) % 65521;
        b = (b + a) % 65521;
    }
    return stream + BigEndian(b << 16 | a);
}

std::string Chunk(std::string_view kind, std::string_view data) {
    std::string body = std::string(kind) + std::string(data);
    // The length counts the data alone, but the CRC covers the kind too.
    return BigEndian(static_cast<std::uint32_t>(data.size())) + body + BigEndian(Crc(body));
}

std::string Encode(const Picture& picture) {
    std::string raw;
    if (picture.isInterlaced) {
        struct Pass {
            int x, y, stepX, stepY;
        };
        constexpr std::array<Pass, 7> passes{
            {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4}, {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}}};
        for (const Pass& pass : passes) {
            // A pass without pixels adds nothing. In a picture one pixel wide, the second pass
            // starts at column 4, and without this test its rows would leave stray filter bytes.
            if (pass.x >= picture.width || pass.y >= picture.height) continue;
            for (int y = pass.y; y < picture.height; y += pass.stepY) raw += Scanline(picture, y, pass.x, pass.stepX);
        }
    } else {
        for (int y = 0; y < picture.height; ++y) raw += Scanline(picture, y, 0, 1);
    }
    // 4 + 4 + 1 + 1 + 2 + 1 = 13 bytes; with 12 around them and the signature of 8, that makes
    // HeaderBytes.
    const std::string header = BigEndian(static_cast<std::uint32_t>(picture.width)) +
                               BigEndian(static_cast<std::uint32_t>(picture.height)) +
                               static_cast<char>(picture.bitDepth) + static_cast<char>(picture.colorType) +
                               std::string(2, '\0') + static_cast<char>(picture.isInterlaced ? 1 : 0);
    std::string png = std::string(Signature) + Chunk("IHDR", header) + picture.before;
    const std::string stream = Stored(raw);
    // Rounded up, so that no more chunks come out than asked for: 11 bytes in 3 pieces give 4, 4
    // and 3. The number of pieces must not be zero.
    const std::size_t piece = (stream.size() + picture.pieces - 1) / picture.pieces;
    for (std::size_t at = 0; at < stream.size(); at += piece) png += Chunk("IDAT", stream.substr(at, piece));
    return png + picture.after + Chunk("IEND", "");
}

std::string WithChunkAfterHeader(std::string_view png, std::string_view chunk) {
    return std::string(png.substr(0, HeaderBytes)) + std::string(chunk) + std::string(png.substr(HeaderBytes));
}

std::vector<std::size_t> ChunkStarts(std::string_view png) {
    std::vector<std::size_t> starts;
    // Goes on while a length and a kind still fit. A length that points past the end finishes the
    // walk.
    for (std::size_t at = Signature.size(); at + 8 <= png.size();) {
        starts.push_back(at);
        std::uint32_t length = 0;
        for (std::size_t byte = 0; byte < 4; ++byte) length = length << 8 | static_cast<std::uint8_t>(png[at + byte]);
        // Length, kind and CRC take 12 bytes besides the data: the header chunk at 8 with 13 bytes
        // leads to 33.
        at += 12 + static_cast<std::size_t>(length);
    }
    return starts;
}

}  // namespace PngWriter
