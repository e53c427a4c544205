#include "Engine/Core/RectTransform.h"

#include "Engine/Data/Type.h"

namespace Engine {

void RectTransform::Describe(Type<RectTransform>& type) {
    type.Extends<Transform>()
        .Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("pivot", &RectTransform::pivot)
        .Field("size", &RectTransform::sizeDelta)
        .Shorthand("anchor", &RectTransform::ReadAnchor)
        .Shorthand("margins", &RectTransform::ReadMargins);
}

void RectTransform::ReadAnchor(const Reader& reader) {
    // Each is {minimum x, minimum y, maximum x, maximum y}.
    const auto anchors = reader.Choose<Vec4>({
        {"center", {0.5f, 0.5f, 0.5f, 0.5f}},
        {"top", {0.5f, 1, 0.5f, 1}},
        {"bottom", {0.5f, 0, 0.5f, 0}},
        {"left", {0, 0.5f, 0, 0.5f}},
        {"right", {1, 0.5f, 1, 0.5f}},
        {"topLeft", {0, 1, 0, 1}},
        {"topRight", {1, 1, 1, 1}},
        {"bottomLeft", {0, 0, 0, 0}},
        {"bottomRight", {1, 0, 1, 0}},
        {"stretch", {0, 0, 1, 1}},
        {"stretchTop", {0, 1, 1, 1}},
        {"stretchBottom", {0, 0, 1, 0}},
        {"stretchLeft", {0, 0, 0, 1}},
        {"stretchRight", {1, 0, 1, 1}},
    });
    anchorMin = {anchors[0], anchors[1]};
    anchorMax = {anchors[2], anchors[3]};
    for (int axis = 0; axis < 2; ++axis) {
        if (anchorMin[axis] != anchorMax[axis]) sizeDelta[axis] = 0;
    }
}

// Fills the parent but for {left, bottom, right, top}.
void RectTransform::ReadMargins(const Reader& reader) {
    const auto margins = reader.As<Vec4>();
    const Vec2 low(margins[0], margins[1]);
    anchorMin = Vec2(0);
    anchorMax = Vec2(1);
    sizeDelta = -(low + Vec2(margins[2], margins[3]));
    position = Vec3(low + sizeDelta * pivot, 0);
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
    Invalidate();
}

void RectTransform::SetSizeDelta(Vec2 value) {
    sizeDelta = value;
    Invalidate();
}

Rect RectTransform::LocalRect() const {
    const Vec2 size = Size();
    return {-size * pivot, size};
}

Rect RectTransform::ParentRect() const {
    Transform* parent = Parent();
    const RectTransform* rect = parent ? parent->AsRect() : nullptr;
    return rect ? rect->LocalRect() : Rect{};
}

Vec2 RectTransform::SpanOfAnchors() const {
    return anchorMin == anchorMax ? Vec2(0) : ParentRect().size * (anchorMax - anchorMin);
}

Vec2 RectTransform::AnchorPoint() const {
    const Rect parent = ParentRect();
    return parent.min + parent.size * glm::mix(anchorMin, anchorMax, pivot);
}

}  // namespace Engine
