#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Data/Assets.h"
#include "Engine/Math/Shapes.h"

namespace Engine {

// Lengths are in ems.
struct ShapedGlyph {
    std::uint32_t id = 0;
    // Where its characters start in the text.
    std::size_t byte = 0;
    float advance = 0;
    float xOffset = 0;
    float yOffset = 0;
};

// How a glyph is turned into pixels. Lengths are in 64ths of a pixel.
struct GlyphStyle {
    int size = 0;
    // How far to the right of a pixel's edge the glyph's origin lies.
    int shift = 0;
    // Grows the shape on every side.
    int stroke = 0;

    auto operator<=>(const GlyphStyle&) const = default;
};

struct GlyphBitmap {
    int width = 0;
    int height = 0;
    // From the glyph's origin to the top left corner, with y up.
    int left = 0;
    int top = 0;
    // A byte a pixel, top row first.
    std::vector<std::uint8_t> coverage;
};

// One font file.
class Typeface final : public Asset {
public:
    static constexpr AssetFiles Files{"fonts", ""};
    static constexpr int UnitsPerPixel = 64;
    static std::shared_ptr<Typeface> Load(AssetLibrary& assets, const std::string& name);

    // Throws a ContentError when the bytes are no font.
    Typeface(const std::string& path, std::string bytes);
    ~Typeface() override;

    // One line of UTF-8, with kerning and ligatures. A character that the font lacks gives glyph 0.
    std::vector<ShapedGlyph> Shape(std::string_view text) const;
    GlyphBitmap Rasterize(std::uint32_t glyph, const GlyphStyle& style) const;
    // The height of a capital letter, in ems.
    float CapHeight() const { return capHeight; }
    // In ems about a glyph's origin: where the ink of every glyph of the face lies.
    const Rect& InkBounds() const { return inkBounds; }

private:
    struct Handles;

    std::string bytes;
    std::unique_ptr<Handles> handles;
    float capHeight = 0;
    Rect inkBounds;
};

}  // namespace Engine
