/*
 * Reads the size and opacity of a PNG or JPEG from its raw bytes. Read picks the parser by the
 * file's signature, and both parsers pass what they find through Checked. Reads past the end give
 * zero, so a file cut short ends up with no result.
 */
#include "Engine/Rendering/PictureHeader.h"

#include <cstdint>

namespace Engine {
namespace {

using namespace std::string_view_literals;

// Zero beyond the end.
std::uint32_t BigEndian(std::string_view bytes, std::size_t offset, std::size_t length) {
    if (offset + length > bytes.size()) return 0;
    std::uint32_t value = 0;
    // Without the cast, a byte such as 0xFF could be negative and set all the higher bits.
    for (const char byte : bytes.substr(offset, length)) value = value << 8 | static_cast<std::uint8_t>(byte);
    return value;
}

// Compared while still unsigned, so a huge value is refused before it could turn into a negative
// int.
std::optional<PictureHeader> Checked(std::uint32_t width, std::uint32_t height, bool isOpaque) {
    if (width == 0 || height == 0 || width > PictureHeader::MaxSide || height > PictureHeader::MaxSide) return {};
    return PictureHeader{static_cast<int>(width), static_cast<int>(height), isOpaque};
}

std::optional<PictureHeader> ReadPng(std::string_view bytes) {
    constexpr std::size_t WidthAt = 16;
    constexpr std::size_t HeightAt = 20;
    constexpr std::size_t ColorTypeAt = 25;
    constexpr std::uint32_t HasAlphaChannel = 4;
    // Colour types 4 and 6 carry alpha. Other types can be transparent through a tRNS chunk,
    // sought only before IDAT because compressed data may contain the same letters by chance.
    const bool hasAlpha = (BigEndian(bytes, ColorTypeAt, 1) & HasAlphaChannel) != 0 ||
                          bytes.substr(0, bytes.find("IDAT")).find("tRNS") != std::string_view::npos;
    return Checked(BigEndian(bytes, WidthAt, 4), BigEndian(bytes, HeightAt, 4), !hasAlpha);
}

std::optional<PictureHeader> ReadJpeg(std::string_view bytes) {
    constexpr std::uint32_t MarkerPrefix = 0xFF;
    constexpr std::uint32_t BaselineFrame = 0xC0;
    constexpr std::uint32_t ProgressiveFrame = 0xC2;
    // Each segment is a marker of two bytes and then its own length.
    for (std::size_t at = 2; BigEndian(bytes, at, 1) == MarkerPrefix;) {
        const std::uint32_t marker = BigEndian(bytes, at + 1, 1);
        if (marker >= BaselineFrame && marker <= ProgressiveFrame) {
            // In a frame header the height comes before the width.
            return Checked(BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2), true);
        }
        // The length counts its own two bytes but not the marker: a segment at 2 with length 16
        // leads to 20. A repeated 0xFF is padding, passed one byte at a time.
        at += marker == MarkerPrefix ? 1 : 2 + BigEndian(bytes, at + 2, 2);
    }
    return {};
}

}  // namespace

std::optional<PictureHeader> PictureHeader::Read(std::string_view bytes) {
    // The suffix matters: as a plain C string the signature would end at its first zero byte.
    if (bytes.starts_with("\x89PNG\r\n\x1A\n\0\0\0\rIHDR"sv)) return ReadPng(bytes);
    if (bytes.starts_with("\xFF\xD8")) return ReadJpeg(bytes);
    return {};
}

}  // namespace Engine
