#pragma once

#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "Engine/Core/World.h"
#include "Engine/Math/Shapes.h"
#include "Engine/Text/Typeface.h"

namespace Engine {

class Texture;

// Keeps every glyph that has been drawn, at the size it was drawn in, on a few shared textures.
class GlyphAtlas final : public System {
public:
    struct Entry {
        // Null for a glyph without ink.
        const Texture* page = nullptr;
        // In pixels from the glyph's origin.
        Rect area;
        Rect uv;
    };

    static GlyphAtlas& Current() { return World::Current().Use<GlyphAtlas>(); }

    // The entry lasts until the end of the frame.
    const Entry& Find(const Typeface& face, std::uint32_t glyph, const GlyphStyle& style);
    std::size_t GlyphCount() const { return entries.size(); }

    // Starts afresh between two pictures when sizes no longer in use have piled up, as after resizing the window.
    void Run(Phase phase) override;

private:
    Entry Store(const GlyphBitmap& bitmap);

    std::map<std::tuple<const Typeface*, GlyphStyle, std::uint32_t>, Entry> entries;
    std::vector<std::shared_ptr<Texture>> pages;
    // The last page is filled in rows.
    glm::ivec2 cursor{0};
    int rowHeight = 0;
};

}  // namespace Engine
