#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {

// The value is the number of bytes in a pixel. Alpha is white ink, as glyphs are; Rgba is not premultiplied.
enum class PixelFormat { Alpha = 1, Rgb = 3, Rgba = 4 };

// A picture in memory: the top row first, with no gap between rows.
struct Pixels {
    Pixels() = default;
    // All zero.
    Pixels(int width, int height, PixelFormat format = PixelFormat::Rgba)
        : width(width), height(height), format(format), bytes(RowBytes() * static_cast<std::size_t>(height)) {}

    std::size_t PixelBytes() const { return static_cast<std::size_t>(format); }
    std::size_t RowBytes() const { return static_cast<std::size_t>(width) * PixelBytes(); }
    // The bytes of one pixel; those of the rest of its row follow.
    std::uint8_t* At(int x, int y) { return &bytes[Offset(x, y)]; }
    const std::uint8_t* At(int x, int y) const { return &bytes[Offset(x, y)]; }

    int width = 0;
    int height = 0;
    PixelFormat format = PixelFormat::Rgba;
    std::vector<std::uint8_t> bytes;

private:
    std::size_t Offset(int x, int y) const {
        return static_cast<std::size_t>(y) * RowBytes() + static_cast<std::size_t>(x) * PixelBytes();
    }
};

}  // namespace Engine
