/*
 * Lays out a label's text through a cached TextBlock and paints its glyphs from the glyph atlas.
 * Measuring and painting both go through Block(), which passes the current fields and rectangle to
 * the block, so they agree on the layout. Painting makes up to three passes over the same block:
 * shadow, outline and face. Each pass picks a raster size, skips glyphs outside the shown area
 * and, where the label is aligned with the screen, places glyphs on the pixel grid.
 */
#include "Engine/Ui/Label.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/RectTransform.h"
#include "Engine/Data/Type.h"
#include "Engine/Text/Font.h"
#include "Engine/Text/GlyphAtlas.h"
#include "Engine/Text/TextBlock.h"
#include "Engine/Ui/Painter.h"

namespace Engine {
namespace {

const std::string DefaultFont = "Lora";

// In ems.
constexpr Vec2 ShadowOffset{0.03f, -0.06f};
constexpr float OutlineWidth = 0.07f;

// In pixels to the em.
constexpr float SmallestRaster = 8;
constexpr float LargestRaster = 256;
// Below this size glyphs are placed to a fraction of a pixel, or their spacing would look uneven.
constexpr float FinePlacementBelow = 40;
constexpr int PlacesInPixel = 3;
// A label that is scaled, turned or seen in perspective borrows the next larger of a few sizes.
constexpr float RastersPerDoubling = 3;

// Glyph styles hold whole units, so sizes that round alike share a style.
int ToRasterUnits(float pixels) {
    return static_cast<int>(std::lround(pixels * Typeface::UnitsPerPixel));
}

// Draws all glyphs once: moved by `offset` and grown by `stroke`, both in ems.
void PaintGlyphs(Painter& painter, const TextBlock& block, const Color& color, Vec2 offset, float stroke) {
    const float emPixels = block.Em() * painter.PixelsPerUnit();
    // Written as a negation so that a size that is not a number is turned away too.
    if (color.a <= 0 || !(emPixels > 0)) return;
    // With a grid, glyphs are rasterized at their exact size. Beyond the largest raster the grid
    // is given up and a smaller raster is stretched.
    const std::optional<Vec2> grid = emPixels <= LargestRaster ? painter.GridOrigin() : std::nullopt;
    // Rounds up to the next third of a doubling: 44 and 50 pixels both become 2^(17/3), about
    // 50.8. A label that grows smoothly thus goes through few raster sizes.
    const float borrowed = std::exp2(std::ceil(std::log2(emPixels) * RastersPerDoubling) / RastersPerDoubling);
    const float raster = grid ? emPixels : std::clamp(borrowed, SmallestRaster, LargestRaster);
    const float unitsPerPixel = block.Em() / raster;
    const float places = raster < FinePlacementBelow ? PlacesInPixel : 1;

    // Placing glyphs on the pixel grid moves them by less than a pixel.
    const Vec2 margin(stroke * block.Em() + unitsPerPixel);
    const Rect shown = painter.ShownArea();
    // Glyphs are filtered by where they stand before `offset` moves them, so the shown area is
    // moved the opposite way. The margin lets in glyphs whose stroke or rounding reaches into
    // view.
    const Rect area =
        Intersection({shown.min - offset * block.Em() - margin, shown.size + 2.f * margin}, block.Reach());

    GlyphAtlas& atlas = GlyphAtlas::Current();
    GlyphStyle style{.size = ToRasterUnits(raster), .stroke = ToRasterUnits(raster * stroke)};
    block.ForEachGlyph(area, [&](std::uint32_t glyph, Vec2 origin) {
        origin += offset * block.Em();
        if (grid) {
            const Vec2 exact = *grid + origin / unitsPerPixel;
            // With three places, an exact x of 10.4 becomes 10.333: the glyph goes to pixel 10 and
            // the remaining third goes into the raster as `shift`. Vertically glyphs keep to whole
            // pixels.
            const float x = std::round(exact.x * places) / places;
            const Vec2 pixel(std::floor(x), std::round(exact.y));
            style.shift = ToRasterUnits(x - pixel.x);
            origin = (pixel - *grid) * unitsPerPixel;
        }
        const auto& [page, area, uv] = atlas.Find(block.Face(), glyph, style);
        // There may be no page for a glyph; it is then skipped.
        if (page) painter.AddRect(page, {origin + area.min * unitsPerPixel, area.size * unitsPerPixel}, uv, color);
    });
}

}  // namespace

void ReadValue(const Reader& reader, TextAlignment& value) {
    static constexpr std::array<std::string_view, 9> Names{"topLeft", "top",        "topRight", "left",       "center",
                                                           "right",   "bottomLeft", "bottom",   "bottomRight"};
    // The names must stay in the order of the enum, because the index is cast to it.
    value = static_cast<TextAlignment>(reader.IndexIn(Names));
}

Vec2 AlignmentPoint(TextAlignment alignment) {
    const auto index = static_cast<int>(alignment);
    // MiddleRight is 5: column 5 % 3 = 2 and row 2 - 5 / 3 = 1, halved to (1, 0.5). AlignmentPoint
    // also relies on the order of the enum.
    return Vec2(index % 3, 2 - index / 3) / 2.f;
}

void Label::Describe(Type<Label>& type) {
    type.Extends<Graphic>()
        .Field("text", &Label::text)
        .Field("font", &Label::font)
        .Field("fontSize", &Label::fontSize)
        .Field("bold", &Label::bold)
        .Field("alignment", &Label::alignment)
        .Field("lineSpacing", &Label::lineSpacing)
        .Field("wrap", &Label::wrap)
        .Field("shrinkToFit", &Label::shrinkToFit)
        .Field("minFontSize", &Label::minFontSize)
        .Field("shadow", &Label::shadow)
        .Field("outline", &Label::outline);
}

float Label::PreferredWidth() const {
    return Block().PreferredWidth();
}

float Label::PreferredHeight() const {
    return Block().PreferredHeight();
}

bool Label::IsClipped() const {
    return !Block().Fits();
}

float Label::ShownFontSize() const {
    return Block().FontSize();
}

Vec2 Label::EndOfText() const {
    return Block().End();
}

void Label::Paint(Painter& painter) const {
    if (text.empty()) return;
    const TextBlock& shown = Block();
    // Shadow and outline fade with the ink's alpha but do not take on its colour.
    const Color fade = White.WithAlpha(painter.Ink().a);
    const float stroke = outline.a > 0 ? OutlineWidth : 0;
    // Back to front: the face must come last to cover the inner part of the outline. The shadow
    // gets the same stroke, so it matches the outlined shape.
    PaintGlyphs(painter, shown, shadow * fade, ShadowOffset, stroke);
    PaintGlyphs(painter, shown, outline * fade, Vec2(0), stroke);
    PaintGlyphs(painter, shown, painter.Ink(), Vec2(0), 0);
}

const TextBlock& Label::Block() const {
    const std::shared_ptr<Font> shownFont = font ? font : Assets().Load<Font>(DefaultFont);
    if (!block) block = std::make_shared<TextBlock>();
    // Without shrinking, the smallest size equals the font size, which leaves the layout no other
    // size to choose.
    block->Update(text, {.face = &shownFont->Face(bold),
                         .sizeFactor = shownFont->SizeFactor(),
                         .box = GetRectTransform().LocalRect(),
                         .fontSize = fontSize,
                         .minFontSize = shrinkToFit ? minFontSize : fontSize,
                         .lineSpacing = lineSpacing,
                         .wrap = wrap,
                         .alignment = AlignmentPoint(alignment)});
    return *block;
}

}  // namespace Engine
