/*
 * Gives its own rectangle the texture's ratio of width to height, measured against the parent's
 * size. Fit gathers the inputs and deals with missing ones; SizeFor picks the side to match and
 * derives the other from it. Fit has to run again after the texture or the parent's size changes.
 */
#include "OrvikUtils/Imagine/RawImageAspectRatio.h"

#include <cmath>

#include "Engine/Rendering/Texture.h"
#include "Engine/Ui/RawImage.h"

using namespace Engine;

namespace Orvik::Imagine {

void RawImageAspectRatio::Describe(Type<RawImageAspectRatio>& type) {
    type.NeedsRect()
        .Field("padding", &RawImageAspectRatio::padding)
        .Field("isParentMinSize", &RawImageAspectRatio::isParentMinSize)
        .Method("Fit", &RawImageAspectRatio::Fit);
}

void RawImageAspectRatio::Fit() {
    const auto& texture = Object().Get<RawImage>()->texture;
    const RectTransform* parent = GetTransform().Parent() ? GetTransform().Parent()->AsRect() : nullptr;
    if (!texture || !parent) return GetRectTransform().SetSize(Vec2(0));
    const Vec2 size = texture->Size();
    // Guards the division below. The rectangle keeps its size here, whereas a missing texture or
    // parent shrinks it to zero.
    if (size.x <= 0 || size.y <= 0) return Log::Error("{}: a texture of no size has no aspect ratio", Path());
    GetRectTransform().SetSize(SizeFor(size.x / size.y, parent->Size()));
}

Vec2 RawImageAspectRatio::SizeFor(float ratio, Vec2 parent) const {
    const auto ofWidth = [&](float width) { return Vec2(width, width / ratio); };
    const auto ofHeight = [&](float height) { return Vec2(height * ratio, height); };
    // Padding and rotation play no part here. A ratio of 2 in a 400 by 300 parent gives 600 by
    // 300, wider than the parent.
    if (isParentMinSize) return parent.x < parent.y ? ofWidth(parent.x) : ofHeight(parent.y);

    // lrint rounds halves to the even neighbour.
    const bool isTurned = std::lrint(GetTransform().Euler().z) % 180 == 90;
    const Vec2 free = (1 - padding) * (isTurned ? Vec2(parent.y, parent.x) : parent);
    // With 400 by 300 free and a ratio of 2, the full height would need a width of 600, so the
    // width is matched instead: 400 by 200.
    return ratio * free.y > free.x ? ofWidth(free.x) : ofHeight(free.y);
}

}  // namespace Orvik::Imagine
