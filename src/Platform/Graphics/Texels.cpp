/*
 * Prepares pixels for upload and makes the noise that dissolves are cut from. Premultiply comes
 * before Halved, so that averaging gives transparent pixels no weight in the color. ClearRim comes
 * after the next level has been made from the same pixels, or the cleared rim would darken that
 * level too.
 */
#include "Platform/Graphics/Texels.h"

#include <algorithm>
#include <glm/glm.hpp>
#include <glm/gtc/noise.hpp>
#include <numeric>

using namespace Engine;

namespace Platform {
namespace {

constexpr unsigned Full = 255;

}  // namespace

void Premultiply(Pixels& pixels) {
    if (pixels.format != PixelFormat::Rgba) return;
    std::uint8_t* const end = pixels.bytes.data() + pixels.bytes.size();
    for (std::uint8_t* pixel = pixels.bytes.data(); pixel != end; pixel += 4) {
        const unsigned alpha = pixel[3];
        if (alpha == Full) continue;
        for (int channel = 0; channel < 3; ++channel) {
            // Adding half the divisor rounds to nearest: 3 at alpha 128 is (384 + 127) / 255 = 2.
            // A second pass would scale the colors again.
            pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * alpha + Full / 2) / Full);
        }
    }
}

void ClearRim(Pixels& pixels) {
    // Of anything smaller, too little would be left.
    constexpr int LeastSide = 16;
    if (pixels.format != PixelFormat::Rgba || std::min(pixels.width, pixels.height) < LeastSide) return;
    for (const int y : {0, pixels.height - 1}) std::fill_n(pixels.At(0, y), pixels.RowBytes(), 0);
    for (int y = 0; y < pixels.height; ++y) {
        for (const int x : {0, pixels.width - 1}) std::fill_n(pixels.At(x, y), pixels.PixelBytes(), 0);
    }
}

Pixels Halved(const Pixels& pixels) {
    Pixels half(std::max(pixels.width / 2, 1), std::max(pixels.height / 2, 1), pixels.format);
    const std::size_t channels = pixels.PixelBytes();
    // A side of one pixel has no neighbor, so an offset of 0 counts the same pixel twice instead
    // of reading past the end. Of an odd side, the last row or column is dropped: 5 becomes 2.
    const std::size_t right = pixels.width > 1 ? channels : 0;
    const std::size_t below = pixels.height > 1 ? pixels.RowBytes() : 0;
    for (int y = 0; y < half.height; ++y) {
        const std::uint8_t* from = pixels.At(0, y * 2);
        std::uint8_t* to = half.At(0, y);
        for (int x = half.width; x > 0; --x, from += right) {
            for (std::size_t channel = 0; channel < channels; ++channel, ++from) {
                *to++ = static_cast<std::uint8_t>((from[0] + from[right] + from[below] + from[below + right] + 2) / 4);
            }
        }
    }
    return half;
}

Pixels DissolvePattern() {
    constexpr int Side = 128;
    constexpr std::array CellsByOctave{6.f, 13.f, 29.f};
    std::vector<float> noise;
    for (int y = 0; y < Side; ++y) {
        for (int x = 0; x < Side; ++x) {
            float& sum = noise.emplace_back(0);
            for (const float cells : CellsByOctave) {
                // Across the side the position grows by exactly the repeat period, so opposite
                // edges meet without a seam. That needs whole numbers of cells. Finer octaves
                // weigh less.
                sum += glm::perlin(glm::vec2(x, y) * cells / float{Side}, glm::vec2(cells)) / cells;
            }
        }
    }

    // Each value becomes its rank, so that a dissolve eats its surface at an even pace.
    std::vector<std::size_t> order(noise.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::sort(order, {}, [&](std::size_t index) { return noise[index]; });
    Pixels pattern(Side, Side, PixelFormat::Alpha);
    for (std::size_t rank = 0; rank < order.size(); ++rank) {
        // With 128 x 128 = 16384 ranks, 64 in a row share a value: ranks 0 to 63 give 0, and rank
        // 16383 gives 255.
        pattern.bytes[order[rank]] = static_cast<std::uint8_t>(rank * (Full + 1) / order.size());
    }
    return pattern;
}

}  // namespace Platform
