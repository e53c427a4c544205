/*
 * Rasterizes a glyph when it is first asked for and packs it into square alpha pages, left to
 * right in rows. Later requests with the same face, style and glyph get the stored entry. Once a
 * seventh page exists, the next layout phase drops all entries and pages together, since entries
 * point to pages.
 */
#include "Engine/Text/GlyphAtlas.h"

#include <algorithm>

#include "Engine/Rendering/Texture.h"

namespace Engine {
namespace {

constexpr int PageSize = 1024;
constexpr std::size_t MostPages = 6;
// Empty pixels around each glyph, so that filtering fades its edge and picks up no neighbour.
constexpr int Margin = 1;

}  // namespace

const GlyphAtlas::Entry& GlyphAtlas::Find(const Typeface& face, std::uint32_t glyph, const GlyphStyle& style) {
    const auto [place, isNew] = entries.try_emplace({&face, style, glyph});
    if (isNew) place->second = Store(face.Rasterize(glyph, style));
    return place->second;
}

void GlyphAtlas::Run(Phase phase) {
    if (phase != Phase::Layout || pages.size() <= MostPages) return;
    entries.clear();
    // The cursor may stay as it is, because Store resets it when it finds no pages.
    pages.clear();
}

GlyphAtlas::Entry GlyphAtlas::Store(const GlyphBitmap& bitmap) {
    const glm::ivec2 size = glm::ivec2(bitmap.width, bitmap.height) + 2 * Margin;
    if (bitmap.coverage.empty() || size.x > PageSize || size.y > PageSize) return {};
    if (cursor.x + size.x > PageSize) cursor = {0, cursor.y + std::exchange(rowHeight, 0)};
    if (pages.empty() || cursor.y + size.y > PageSize) {
        pages.push_back(std::make_shared<Texture>(Pixels(PageSize, PageSize, PixelFormat::Alpha)));
        cursor = {0, 0};
        rowHeight = 0;
    }

    Pixels& pixels = pages.back()->EditPixels();
    for (int row = 0; row < bitmap.height; ++row) {
        std::copy_n(bitmap.coverage.begin() + row * bitmap.width, bitmap.width,
                    pixels.At(cursor.x + Margin, cursor.y + Margin + row));
    }
    const Rect area{Vec2(bitmap.left - Margin, bitmap.top - bitmap.height - Margin), Vec2(size)};
    // The height is negative because bitmaps start at the top row while area grows upwards: a
    // 14-pixel cell at y 0 runs from 14/1024 to 0.
    const Rect uv{Vec2(cursor.x, cursor.y + size.y) / float{PageSize}, Vec2(size.x, -size.y) / float{PageSize}};
    cursor.x += size.x;
    rowHeight = std::max(rowHeight, size.y);
    return {pages.back().get(), area, uv};
}

}  // namespace Engine
