#pragma once

#include <string_view>
#include <vector>

#include "Engine/Text/Typeface.h"

namespace Engine {

// A text shaped once and broken into lines at any width. Lengths are in ems.
class TextLayout {
public:
    struct Line {
        // The glyphs from `first` up to but not including `end`.
        std::size_t first = 0;
        std::size_t end = 0;
        float width = 0;
    };

    struct Lines {
        std::vector<Line> lines;
        float width = 0;
        // A word was wider than a whole line.
        bool brokeWord = false;
    };

    TextLayout() = default;
    TextLayout(const Typeface& face, std::string_view text);

    // A line ends at each line feed, and otherwise after the last space or dash that lets it fit.
    Lines Break(float maxWidth) const;
    const ShapedGlyph& Glyph(std::size_t index) const { return glyphs[index]; }

private:
    enum class Role : std::uint8_t { Letter, Space, Dash };

    void BreakParagraph(std::size_t first, std::size_t end, float maxWidth, Lines& result) const;
    Line Measure(std::size_t first, std::size_t end) const;

    std::vector<ShapedGlyph> glyphs;
    std::vector<Role> roles;
    std::vector<std::size_t> paragraphEnds;
};

}  // namespace Engine
