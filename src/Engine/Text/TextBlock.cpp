#include "Engine/Text/TextBlock.h"

#include <algorithm>
#include <limits>

#include "Engine/Unicode/Unicode.h"

namespace Engine {
namespace {

// In font sizes. It is the same for every font, so that swapping fonts moves no line.
constexpr float LineHeight = 1.25f;
// Lets a text fit into a box of exactly its preferred size, whatever the rounding.
constexpr float Slack = 1.0001f;
constexpr float Unbounded = std::numeric_limits<float>::infinity();
// Shrinking tries a fixed set of sizes, so that similar labels share their glyphs.
constexpr int ShrinkSteps = 24;
// Enough of what follows the cut to tell where a character ends.
constexpr std::size_t CutLookahead = 32;

}  // namespace

void TextBlock::Update(const std::string& newText, const Settings& newSettings) {
    // Compares no more than is set, so that a long text costs nothing a frame.
    const std::string_view deciding = std::string_view(newText).substr(0, MostBytesSet + CutLookahead);
    const bool willCut = newText.size() > MostBytesSet;
    const bool needsShaping = newSettings.face != settings.face || deciding != text || willCut != isCut;
    if (!needsShaping && newSettings == settings) return;
    settings = newSettings;
    if (needsShaping) {
        text = deciding;
        isCut = willCut;
        setBytes = Unicode::WholeCharactersWithin(text, MostBytesSet);
        layout = TextLayout(Face(), Text());
    }
    fontSize = LargestFittingSize();
    shown = BreakAt(fontSize);
}

float TextBlock::PreferredWidth() const {
    return layout.Break(Unbounded).width * settings.fontSize * settings.sizeFactor;
}

float TextBlock::PreferredHeight() const {
    return HeightOf(BreakAt(settings.fontSize).lines.size(), settings.fontSize);
}

Rect TextBlock::Reach() const {
    const Vec2 line(LineHeight * fontSize * std::max(settings.lineSpacing, 1.f));
    return {settings.box.min - line, settings.box.size + 2.f * line};
}

Vec2 TextBlock::End() const {
    if (shown.lines.empty()) return LineStart(0, 0);
    const float width = shown.lines.back().width;
    return LineStart(shown.lines.size() - 1, width) + Vec2(width * Em(), 0);
}

TextLayout::Lines TextBlock::BreakAt(float size) const {
    const bool wraps = settings.wrap && settings.box.size.x > 0 && size > 0;
    return layout.Break(wraps ? settings.box.size.x * Slack / (size * settings.sizeFactor) : Unbounded);
}

bool TextBlock::Fits(const TextLayout::Lines& lines, float size) const {
    if (isCut) return false;
    if (lines.lines.empty()) return true;
    // The empty strips above the first line and below the last may stick out.
    const float inkHeight = HeightOf(lines.lines.size(), size) - (LineHeight - 1) * size;
    const bool isNarrowEnough = (settings.wrap && settings.box.size.x > 0) ||
                                lines.width * size * settings.sizeFactor <= settings.box.size.x * Slack;
    return !lines.brokeWord && isNarrowEnough && inkHeight <= settings.box.size.y * Slack;
}

float TextBlock::HeightOf(std::size_t lineCount, float size) const {
    return lineCount == 0 ? 0 : (1 + static_cast<float>(lineCount - 1) * settings.lineSpacing) * LineHeight * size;
}

float TextBlock::LargestFittingSize() const {
    if (settings.minFontSize >= settings.fontSize) return settings.fontSize;
    for (int step = 0; step < ShrinkSteps; ++step) {
        const float size = std::lerp(settings.fontSize, settings.minFontSize, static_cast<float>(step) / ShrinkSteps);
        if (Fits(BreakAt(size), size)) return size;
    }
    return settings.minFontSize;
}

Vec2 TextBlock::LineStart(std::size_t row, float widthInEms) const {
    const Vec2 size(widthInEms * Em(), HeightOf(std::max<std::size_t>(shown.lines.size(), 1), fontSize));
    const Vec2 corner = settings.box.min + (settings.box.size - size) * settings.alignment;
    return corner + Vec2(0, size.y - (0.5f + static_cast<float>(row) * settings.lineSpacing) * LineHeight * fontSize);
}

}  // namespace Engine
