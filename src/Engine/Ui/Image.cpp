/*
 * Turns an image's rectangle, sprite and fill into quads for the painter. Paint first settles the
 * rectangle, then picks one of three ways: a sector for a radial fill, nine slices for a bordered
 * sprite, or a single rectangle. Fills are expressed as shares from 0 to 1, so one calculation can
 * cut both the rectangle and the texture.
 */
#include "Engine/Ui/Image.h"

#include <algorithm>
#include <numbers>

#include "Engine/Core/RectTransform.h"
#include "Engine/Data/Type.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Ui/Painter.h"

namespace Engine {
namespace {

// A part of a rectangle, given in shares of it.
Rect PartOf(const Rect& whole, const Rect& shares) {
    // Also works for WholeTexture with its negative height: the lower quarter, {0, 0} and {1,
    // 0.25}, becomes v from 1 to 0.75.
    return {whole.min + whole.size * shares.min, whole.size * shares.size};
}

Rect FilledShares(Image::Fill fill, float amount) {
    switch (fill) {
        case Image::Fill::Left: return {{0, 0}, {amount, 1}};
        case Image::Fill::Right: return {{1 - amount, 0}, {amount, 1}};
        case Image::Fill::Bottom: return {{0, 0}, {1, amount}};
        case Image::Fill::Top: return {{0, 1 - amount}, {1, amount}};
        // None and Radial both take the whole: None ignores the amount, and Radial applies it in
        // PaintSector.
        default: return {{0, 0}, {1, 1}};
    }
}

void PaintSector(Painter& painter, const Texture* texture, const Rect& rect, float amount) {
    // No eighth of a turn goes round a corner.
    constexpr float Step = 0.125f;
    // Maps a turn, clockwise from the top, to a point on the edge of the unit square. Dividing by
    // the larger component pushes the circle out to the square: 0 gives (0.5, 1), 0.125 the corner
    // (1, 1) and 0.25 gives (1, 0.5).
    const auto rimAt = [](float turn) {
        const float angle = 2 * std::numbers::pi_v<float> * turn;
        const Vec2 direction(std::sin(angle), std::cos(angle));
        return 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
    };
    // An amount of 0.3 gives three pieces, ending at 0.125, 0.25 and 0.3. Each is a triangle,
    // drawn as a quad with two corners at the centre.
    for (float turn = 0; turn < amount; turn += Step) {
        std::array<Vec2, 4> corners{Vec2(0.5f), rimAt(turn), rimAt(std::min(turn + Step, amount)), Vec2(0.5f)};
        std::array<Vec2, 4> uvs = corners;
        for (Vec2& corner : corners) corner = rect.min + rect.size * corner;
        for (Vec2& uv : uvs) uv = WholeTexture.min + WholeTexture.size * uv;
        painter.AddQuad(texture, corners, uvs, painter.Ink());
    }
}

void PaintSlices(Painter& painter, const Sprite& sprite, const Rect& rect, float borderScale) {
    const Vec2 low(sprite.border[0], sprite.border[1]);
    const Vec2 high(sprite.border[2], sprite.border[3]);
    // Borders shrink where the rectangle is too small for them.
    const Vec2 scale = glm::min(Vec2(borderScale), rect.size / glm::max(low + high, 1.f));
    // With borders of 20 on both sides and a width of 30, the scale is at most 30 / 40 = 0.75, so
    // the borders take 15 each and the middle vanishes. The cuts in the texture keep the unscaled
    // borders.
    const std::array edges{rect.min, rect.min + low * scale, rect.Max() - high * scale, rect.Max()};
    const std::array cuts{Vec2(0), low / sprite.Size(), 1.f - high / sprite.Size(), Vec2(1)};
    const auto cell = [](const std::array<Vec2, 4>& lines, std::size_t column, std::size_t row) {
        const Vec2 min(lines[column].x, lines[row].y);
        return Rect{min, Vec2(lines[column + 1].x, lines[row + 1].y) - min};
    };

    // Drawn before the loop, as a change of texture among the textured cells would split their
    // batch.
    if (sprite.centerColor) painter.AddRect(nullptr, cell(edges, 1, 1), {}, *sprite.centerColor * painter.Ink());
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            if (row == 1 && column == 1 && sprite.centerColor) continue;
            painter.AddRect(sprite.texture.get(), cell(edges, column, row),
                            PartOf(WholeTexture, cell(cuts, column, row)), painter.Ink());
        }
    }
}

}  // namespace

void ReadValue(const Reader& reader, Image::Fill& value) {
    using enum Image::Fill;
    value = reader.Choose<Image::Fill>(
        {{"none", None}, {"left", Left}, {"right", Right}, {"bottom", Bottom}, {"top", Top}, {"radial", Radial}});
}

void Image::Describe(Type<Image>& type) {
    type.Extends<Graphic>()
        .Field("sprite", &Image::sprite)
        .Field("keepAspect", &Image::keepAspect)
        .Field("borderScale", &Image::borderScale)
        .Field("fill", &Image::fill)
        .Field("fillAmount", &Image::fillAmount);
}

void Image::Paint(Painter& painter) const {
    Rect rect = GetRectTransform().LocalRect();
    const Texture* texture = sprite ? sprite->texture.get() : nullptr;
    if (texture && keepAspect) {
        // The smaller ratio fits both ways: a 100 by 50 sprite in a 200 by 200 rectangle gets
        // min(2, 4) = 2, so 200 by 100. Placing it by the pivot keeps the pivot at the local
        // origin.
        const Vec2 ratio = rect.size / glm::max(sprite->Size(), 1.f);
        const Vec2 size = sprite->Size() * std::min(ratio.x, ratio.y);
        rect = {-size * GetRectTransform().Pivot(), size};
    }

    const float amount = std::clamp(fillAmount, 0.f, 1.f);
    const Rect shares = FilledShares(fill, amount);
    if (fill == Fill::Radial) {
        PaintSector(painter, texture, rect, amount);
    } else if (texture && !keepAspect && sprite->border != Vec4(0)) {
        // A nine-sliced bar grows with both its ends, where any other picture is uncovered.
        PaintSlices(painter, *sprite, PartOf(rect, shares), borderScale);
    } else {
        // Rectangle and texture are cut by the same shares, so the picture is uncovered rather
        // than squeezed.
        painter.AddRect(texture, PartOf(rect, shares), PartOf(WholeTexture, shares), painter.Ink());
    }
}

}  // namespace Engine
