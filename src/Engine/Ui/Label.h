#pragma once

#include <memory>
#include <string>

#include "Engine/Ui/Graphic.h"

namespace Engine {

class Font;
class TextBlock;

enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// Written as the anchors are: topLeft, top, topRight, left, center, right, bottomLeft, bottom, bottomRight.
void ReadValue(const Reader& reader, TextAlignment& value);

// Where in a rectangle an alignment lies, from (0, 0) at the bottom left to (1, 1) at the top right.
Vec2 AlignmentPoint(TextAlignment alignment);

// A text in a rectangle. Set any field at any time: the text is laid out again when it is next needed.
class Label : public Graphic {
public:
    static void Describe(Type<Label>& type);

    Label() { acceptsPointer = false; }

    // What the text needs at `fontSize`: its width without wrapping, and its height at the rectangle's width.
    float PreferredWidth() const;
    float PreferredHeight() const;
    // The text sticks out of the rectangle, or a word had to be broken.
    bool IsClipped() const;
    // Less than `fontSize` when the text has shrunk to fit.
    float ShownFontSize() const;
    // In the object's own space: the middle of the last line, after its last character.
    Vec2 EndOfText() const;

    void Paint(Painter& painter) const override;

    // UTF-8.
    std::string text;
    // Without one the text is shown in Lora.
    std::shared_ptr<Font> font;
    float fontSize = 44;
    bool bold = false;
    TextAlignment alignment = TextAlignment::MiddleCenter;
    // Multiplies the distance between lines.
    float lineSpacing = 1;
    bool wrap = true;
    bool shrinkToFit = false;
    float minFontSize = 24;
    // For text over pictures; neither is drawn while transparent.
    Color shadow = Black.WithAlpha(0);
    Color outline = Black.WithAlpha(0);

private:
    const TextBlock& Block() const;

    mutable std::shared_ptr<TextBlock> block;
};

// The two kinds of label look alike. They differ in the font names that go with them, and so in how the
// accessibility options treat them.
class MeshText final : public Label {};
class LegacyText final : public Label {};

}  // namespace Engine
