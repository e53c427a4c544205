/*
 * Shapes a text once into a flat run of glyphs, with a role beside each glyph and the end index of
 * each paragraph, then breaks that run greedily into lines. The constructor fills the three
 * parallel lists; Break walks the paragraphs, and BreakParagraph picks line ends from the roles.
 * Breaking only reads the lists, so one layout can be broken again at another width.
 */
#include "Engine/Text/TextLayout.h"

#include <algorithm>

namespace Engine {
namespace {

// In ems. With the narrow space of some fonts, words in small capitals run together.
constexpr float NarrowestSpace = 0.25f;

}  // namespace

TextLayout::TextLayout(const Typeface& face, std::string_view text) {
    // An empty text has no paragraphs, but a line feed at the end opens an empty one: "a\n" gives
    // two.
    for (std::size_t start = 0; !text.empty() && start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view paragraph = text.substr(start, end - start);
        for (ShapedGlyph glyph : face.Shape(paragraph)) {
            const std::string_view rest = paragraph.substr(glyph.byte);
            if (rest.starts_with('\r')) continue;
            // The replacement carries an offset into its own text, so `rest` must be taken before
            // it.
            if (rest.starts_with('\t')) glyph = face.Shape(" ").front();
            // A dash that opens a word is a minus sign, or the start of a speech.
            const bool inWord = glyph.byte > 0 && paragraph[glyph.byte - 1] != ' ';
            const bool isDash = inWord && (rest.starts_with('-') || rest.starts_with("–") || rest.starts_with("—"));
            const bool isSpace = rest.starts_with(' ') || rest.starts_with('\t');
            if (isSpace) glyph.advance = std::max(glyph.advance, NarrowestSpace);
            glyphs.push_back(glyph);
            roles.push_back(isSpace ? Role::Space : isDash ? Role::Dash : Role::Letter);
        }
        paragraphEnds.push_back(glyphs.size());
        start = end + 1;
    }
}

TextLayout::Lines TextLayout::Break(float maxWidth) const {
    Lines result;
    std::size_t first = 0;
    for (const std::size_t end : paragraphEnds) {
        BreakParagraph(first, end, maxWidth, result);
        first = end;
    }
    for (const Line& line : result.lines) result.width = std::max(result.width, line.width);
    return result;
}

void TextLayout::BreakParagraph(std::size_t first, std::size_t end, float maxWidth, Lines& result) const {
    std::size_t wordStart = first;
    float width = 0;
    for (std::size_t index = first; index < end;) {
        const bool isSpace = roles[index] == Role::Space;
        // A word starts after a space or a dash, so a dash stays on the line it ends.
        if (!isSpace && index > first && roles[index - 1] != Role::Letter) wordStart = index;
        width += glyphs[index].advance;
        // Spaces may hang over the edge, and every line takes at least one glyph.
        if (isSpace || width <= maxWidth || index == first) {
            ++index;
            continue;
        }
        // The line holds no earlier break, so the word is cut before the glyph that did not fit.
        if (wordStart == first) {
            result.brokeWord = true;
            wordStart = index;
        }
        // Spaces at the break belong to neither line. With glyphs of 1 em, "ab cd" at width 4
        // overflows at `d`: the line is "ab", 2 wide, and the next starts at `c`.
        std::size_t lineEnd = wordStart;
        while (lineEnd > first && roles[lineEnd - 1] == Role::Space) --lineEnd;
        result.lines.push_back(Measure(first, lineEnd));
        first = index = wordStart;
        width = 0;
    }
    // An empty paragraph still gets a line, of width 0. Trailing spaces do count here.
    result.lines.push_back(Measure(first, end));
}

TextLayout::Line TextLayout::Measure(std::size_t first, std::size_t end) const {
    Line line{first, end};
    for (std::size_t index = first; index < end; ++index) line.width += glyphs[index].advance;
    return line;
}

}  // namespace Engine
