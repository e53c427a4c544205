#pragma once

#include <string>
#include <string_view>

#include "Engine/Math/Shapes.h"
#include "Engine/Text/TextLayout.h"

namespace Engine {

// A text set in a box: its size, its lines and where they lie. Lengths are in the box's units.
//
// Only the start of a longer text is set, cut between two characters: enough to run off any screen at the least
// size that a label takes, so that a text costs what can be seen of it and not its length. A cut text never fits.
class TextBlock {
public:
    static constexpr std::size_t MostBytesSet = 16 * 1024;

    struct Settings {
        bool operator==(const Settings&) const = default;

        const Typeface* face = nullptr;
        float sizeFactor = 1;
        Rect box;
        float fontSize = 0;
        // The text shrinks as far as this to fit.
        float minFontSize = 0;
        float lineSpacing = 1;
        bool wrap = true;
        // From (0, 0) at the bottom left to (1, 1) at the top right.
        Vec2 alignment{0};
    };

    // Does only the work that a change calls for.
    void Update(const std::string& newText, const Settings& newSettings);

    const Typeface& Face() const { return *settings.face; }
    // The part of the text that is set.
    std::string_view Text() const { return std::string_view(text).substr(0, setBytes); }
    float FontSize() const { return fontSize; }
    // The length of an em.
    float Em() const { return fontSize * settings.sizeFactor; }
    bool Fits() const { return Fits(shown, fontSize); }
    float PreferredWidth() const;
    float PreferredHeight() const;
    // Where a glyph may be drawn: the box and a line beyond each of its sides. A text that fits lies within it, and
    // one that does not, or is cut, shows that much of itself, whatever its length.
    Rect Reach() const;
    // The middle of the last line, after its last glyph.
    Vec2 End() const;

    // Calls `visit(glyphId, origin)` for each glyph whose ink may lie in `area`, in the box's units.
    template <class Visitor>
    void ForEachGlyph(const Rect& area, Visitor visit) const {
        const Rect& ink = Face().InkBounds();
        const Rect reach{area.min - ink.Max() * Em(), area.size + ink.size * Em()};
        for (std::size_t row = 0; row < shown.lines.size(); ++row) {
            const TextLayout::Line& line = shown.lines[row];
            Vec2 pen = LineStart(row, line.width) - Vec2(0, Face().CapHeight() * Em() / 2);
            for (std::size_t index = line.first; index < line.end; ++index) {
                const ShapedGlyph& glyph = layout.Glyph(index);
                const Vec2 origin = pen + Vec2(glyph.xOffset, glyph.yOffset) * Em();
                if (reach.Contains(origin)) visit(glyph.id, origin);
                pen.x += glyph.advance * Em();
            }
        }
    }

private:
    TextLayout::Lines BreakAt(float size) const;
    bool Fits(const TextLayout::Lines& lines, float size) const;
    float HeightOf(std::size_t lineCount, float size) const;
    float LargestFittingSize() const;
    // Halfway up the line's capitals.
    Vec2 LineStart(std::size_t row, float widthInEms) const;

    // What decides the set part: the whole text when short, else its start and a little more.
    std::string text;
    std::size_t setBytes = 0;
    bool isCut = false;
    Settings settings;
    TextLayout layout;
    TextLayout::Lines shown;
    float fontSize = 0;
};

}  // namespace Engine
