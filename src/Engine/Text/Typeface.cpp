/*
 * Opens a font held in memory, shapes text with HarfBuzz and renders single glyphs with FreeType.
 * The constructor reads the face's metrics and builds the shaper; Shape then yields glyph ids and
 * positions in ems, and Rasterize turns such an id into coverage at a pixel size. Rasterize is
 * const, yet it changes the size, glyph slot and stroker behind the shared handles, so calls to it
 * on one Typeface must not overlap.
 */
#include "Engine/Text/Typeface.h"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>
#include <hb-ft.h>

#include "Engine/Core/Errors.h"

namespace Engine {
namespace {

// Makes a C release function part of the deleter's type, so a handle needs no stored function
// pointer.
template <auto Release>
struct Releaser {
    void operator()(auto* handle) const { Release(handle); }
};

template <class T, auto Release>
using Handle = std::unique_ptr<T, Releaser<Release>>;

// Figures as tall as capitals: most numbers here stand alone, beside an icon.
constexpr hb_feature_t LiningFigures{HB_TAG('l', 'n', 'u', 'm'), 1, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};

}  // namespace

// Destroyed in reverse order, so the stroker and the face go before the library that made them.
// Keep the library first.
struct Typeface::Handles {
    Handle<FT_LibraryRec_, FT_Done_FreeType> library;
    Handle<FT_FaceRec_, FT_Done_Face> face;
    Handle<FT_StrokerRec_, FT_Stroker_Done> stroker;
    // Measures in the font's own units, whatever size the face is set to.
    Handle<hb_font_t, hb_font_destroy> shaper;
};

std::shared_ptr<Typeface> Typeface::Load(AssetLibrary& assets, const std::string& name) {
    const std::string path = Files.PathOf(name);
    return std::make_shared<Typeface>(path, assets.Files().Read(path));
}

Typeface::Typeface(const std::string& path, std::string fileBytes)
    : bytes(std::move(fileBytes)), handles(std::make_unique<Handles>()) {
    const auto require = [&](bool success) {
        if (!success) throw ContentError(path + " cannot be read as a font");
    };
    FT_Library library = nullptr;
    require(FT_Init_FreeType(&library) == 0);
    // Each handle is owned as soon as it exists, so a later throw still releases it.
    handles->library.reset(library);

    FT_Face face = nullptr;
    const auto* data = reinterpret_cast<const FT_Byte*>(bytes.data());
    // FreeType does not copy the bytes but reads them for as long as the face lives. `bytes` is
    // declared before `handles` and so outlives it.
    require(FT_New_Memory_Face(library, data, static_cast<FT_Long>(bytes.size()), 0, &face) == 0);
    handles->face.reset(face);
    // Unscaled metrics come in font units. In a face of 1000 units per em, an `H` that rises 700
    // gives a cap height of 0.7.
    require(FT_IS_SCALABLE(face) && FT_Load_Char(face, 'H', FT_LOAD_NO_SCALE) == 0);
    const auto ems = [&](FT_Pos units) { return static_cast<float>(units) / face->units_per_EM; };
    capHeight = ems(face->glyph->metrics.horiBearingY);
    const FT_BBox& box = face->bbox;
    inkBounds = {{ems(box.xMin), ems(box.yMin)}, {ems(box.xMax - box.xMin), ems(box.yMax - box.yMin)}};

    FT_Stroker stroker = nullptr;
    require(FT_Stroker_New(library, &stroker) == 0);
    handles->stroker.reset(stroker);

    // The font keeps its own reference to these tables, and they keep one to the face, so `tables`
    // may go at the end of the constructor.
    const Handle<hb_face_t, hb_face_destroy> tables(hb_ft_face_create_referenced(face));
    handles->shaper.reset(hb_font_create(tables.get()));
}

Typeface::~Typeface() = default;

std::vector<ShapedGlyph> Typeface::Shape(std::string_view text) const {
    const Handle<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    // Clusters become byte offsets into `text`, which callers use to find a glyph's characters.
    hb_buffer_add_utf8(buffer.get(), text.data(), static_cast<int>(text.size()), 0, -1);
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer.get(), HB_SCRIPT_LATIN);
    hb_shape(handles->shaper.get(), buffer.get(), &LiningFigures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    const auto ems = [this](hb_position_t units) { return static_cast<float>(units) / handles->face->units_per_EM; };
    std::vector<ShapedGlyph> glyphs;
    glyphs.reserve(count);
    for (unsigned index = 0; index < count; ++index) {
        const hb_glyph_position_t& place = places[index];
        // After shaping, `codepoint` holds a glyph index, not a character. A ligature for "fi" is
        // one glyph with the offset of the `f`.
        glyphs.push_back({infos[index].codepoint, infos[index].cluster, ems(place.x_advance), ems(place.x_offset),
                          ems(place.y_offset)});
    }
    return glyphs;
}

// Gives an empty bitmap when loading, copying or rendering fails. At a resolution of 0 FreeType
// assumes 72 dpi, where a point is a pixel, so a size of 640 means 10 pixels.
GlyphBitmap Typeface::Rasterize(std::uint32_t glyph, const GlyphStyle& style) const {
    FT_Face face = handles->face.get();
    // Light hinting sharpens the horizontal edges and leaves the widths as they were measured.
    if (FT_Set_Char_Size(face, 0, style.size, 0, 0) || FT_Load_Glyph(face, glyph, FT_LOAD_TARGET_LIGHT)) return {};
    // Moved before the copy is taken, so the stroke and the bitmap both follow. A shift of 32 is
    // half a pixel.
    FT_Outline_Translate(&face->glyph->outline, style.shift, 0);

    FT_Glyph copy = nullptr;
    if (FT_Get_Glyph(face->glyph, &copy)) return {};
    if (style.stroke > 0) {
        FT_Stroker_Set(handles->stroker.get(), style.stroke, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // Keeps only the outer border, which fills the shape as well, and replaces `copy` with it.
        FT_Glyph_StrokeBorder(&copy, handles->stroker.get(), false, true);
    }
    // On success this frees the outline and puts the bitmap glyph in `copy`; on failure `copy`
    // stays as it was. Taking ownership afterwards frees the right one in both cases.
    const FT_Error failed = FT_Glyph_To_Bitmap(&copy, FT_RENDER_MODE_NORMAL, nullptr, true);
    const Handle<FT_GlyphRec_, FT_Done_Glyph> owner(copy);
    if (failed) return {};

    const auto& drawn = *reinterpret_cast<FT_BitmapGlyph>(copy);
    GlyphBitmap bitmap{static_cast<int>(drawn.bitmap.width), static_cast<int>(drawn.bitmap.rows), drawn.left,
                       drawn.top};
    for (int row = 0; row < bitmap.height; ++row) {
        // Rows may be padded: at a width of 5 and a pitch of 8, the last 3 bytes are left out.
        const std::uint8_t* start = drawn.bitmap.buffer + row * drawn.bitmap.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), start, start + bitmap.width);
    }
    return bitmap;
}

}  // namespace Engine
