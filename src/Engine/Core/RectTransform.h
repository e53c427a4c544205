#pragma once

#include "Engine/Core/Transform.h"
#include "Engine/Math/Shapes.h"

namespace Engine {

// The transform of an object on a canvas: a rectangle laid out against its parent's. Anchors and pivot are shares of
// a rectangle, from (0, 0) at the bottom left to (1, 1) at the top right.
class RectTransform final : public Transform {
public:
    static void Describe(Type<RectTransform>& type);

    Vec3 LocalPosition() const override { return position + Vec3(AnchorPoint(), 0); }
    void SetLocalPosition(Vec3 value) override { Transform::SetLocalPosition(value - Vec3(AnchorPoint(), 0)); }
    RectTransform* AsRect() override { return this; }

    // Where the pivot lies, counted from the anchors.
    Vec2 AnchoredPosition() const { return Vec2(position); }
    void SetAnchoredPosition(Vec2 value) { Transform::SetLocalPosition(Vec3(value, position.z)); }
    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return pivot; }
    // The size beyond the span of the anchors.
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 value);

    Vec2 Size() const { return SpanOfAnchors() + sizeDelta; }
    // Keeps the anchors.
    void SetSize(Vec2 value) { SetSizeDelta(value - SpanOfAnchors()); }
    // In the object's own space, where the pivot is the origin.
    Rect LocalRect() const;

private:
    Rect ParentRect() const;
    Vec2 SpanOfAnchors() const;
    Vec2 AnchorPoint() const;

    void ReadAnchor(const Reader& reader);
    void ReadMargins(const Reader& reader);

    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 sizeDelta{100};
};

}  // namespace Engine
