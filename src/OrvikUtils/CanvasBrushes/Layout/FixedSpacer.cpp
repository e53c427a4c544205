/*
 * Places child rectangles one after another with a fixed gap, after pinning their anchors to the
 * side or middle that the alignment names. ForceRespace does the whole job: it sets the anchors,
 * picks a start and a direction, then walks the children with a cursor. Two axes are involved: the
 * container's decides the anchors and the reading order, the children's decides which sizes are
 * read and which positions are written.
 */
#include "OrvikUtils/CanvasBrushes/Layout/FixedSpacer.h"

#include <algorithm>

using namespace Engine;

namespace Orvik::CanvasBrushes::Layout {
namespace {

using enum FixedSpacer::AlignmentType;

// The index of that axis in a vector.
int Axis(bool isHorizontal) {
    return isHorizontal ? 0 : 1;
}

}  // namespace

void ReadValue(const Reader& reader, FixedSpacer::AlignmentType& value) {
    value = reader.Choose<FixedSpacer::AlignmentType>(
        {{"Center", Center}, {"LeftOrBottom", LeftOrBottom}, {"RightOrTop", RightOrTop}});
}

void FixedSpacer::Describe(Type<FixedSpacer>& type) {
    type.Field("_containerIsHorizontal", &FixedSpacer::_containerIsHorizontal)
        .Field("_childrenAreHorizontal", &FixedSpacer::_childrenAreHorizontal)
        .Field("_alignment", &FixedSpacer::_alignment)
        .Field("_spacing", &FixedSpacer::_spacing)
        .Method("SetIscontainerHorizontal", &FixedSpacer::SetIscontainerHorizontal)
        .Method("SetAreChildrenHorizontal", &FixedSpacer::SetAreChildrenHorizontal)
        .Method("SetAlignment", &FixedSpacer::SetAlignment)
        .Method("SetSpacing", &FixedSpacer::SetSpacing)
        .Method("ForceRespace", &FixedSpacer::ForceRespace)
        .Method("OnEdit", &FixedSpacer::OnEdit);
}

void FixedSpacer::ForceRespace() {
    // Comes first, as the anchored positions set below are counted from these anchors.
    SetChildrenAnchors();
    // Rows read from left to right and columns from the top down, so one that grows the other way is filled backwards.
    const float reading = _containerIsHorizontal ? 1 : -1;
    // The line grows away from the side it is pinned to: 1 from the left or bottom, -1 from the
    // right or top. A centred line has no such side and follows the reading direction.
    const float direction = _alignment == LeftOrBottom ? 1 : _alignment == RightOrTop ? -1 : reading;
    const int axis = Axis(_childrenAreHorizontal);

    // A centred line starts half its length before the middle. Three children of 100 with a
    // spacing of 10 take 320, so a row starts at -160 and their middles land at -110, 0 and 110.
    float cursor = _alignment == Center ? -direction * ComputeChildrenSpace().space / 2 : 0;
    // In a row aligned to the right, the last child is placed first, against the right edge, so
    // the first child still ends up leftmost.
    for (const auto& child : direction == reading ? EnumerateChildren() : ReverseEnumerateChildren()) {
        const float size = child->Size()[axis];
        Vec2 position = child->AnchoredPosition();
        // The cursor marks the child's near edge, and half a size leads to its middle. This counts
        // on a pivot in the middle of the child.
        position[axis] = cursor + direction * size / 2;
        child->SetAnchoredPosition(position);
        cursor += direction * (_spacing + size);
    }
}

FixedSpacer::Children FixedSpacer::EnumerateChildren() const {
    Children children;
    for (const auto& child : Object().Children()) {
        if (RectTransform* rect = child->GetTransform().AsRect()) children.emplace_back(rect);
    }
    return children;
}

FixedSpacer::Children FixedSpacer::ReverseEnumerateChildren() const {
    Children children = EnumerateChildren();
    std::ranges::reverse(children);
    return children;
}

Ref<RectTransform> FixedSpacer::FirstChild() const {
    const Children children = EnumerateChildren();
    // Null when no child has a rectangle.
    return children.empty() ? nullptr : children.front();
}

FixedSpacer::ChildrenSpaceRes FixedSpacer::ComputeChildrenSpace() const {
    ChildrenSpaceRes result;
    for (const auto& child : EnumerateChildren()) {
        // Gaps lie only between children: sizes of 20, 30 and 40 with a spacing of 5 give 100, not
        // 105.
        if (result.nChildren++ > 0) result.space += _spacing;
        result.space += child->Size()[Axis(_childrenAreHorizontal)];
    }
    return result;
}

void FixedSpacer::SetChildrenAnchors() const {
    for (const auto& child : EnumerateChildren()) {
        switch (_alignment) {
            case Center: SetChildAnchor(*child, 0.5f); break;
            case LeftOrBottom: SetChildAnchor(*child, 0); break;
            case RightOrTop: SetChildAnchor(*child, 1); break;
        }
    }
}

void FixedSpacer::SetChildAnchor(RectTransform& child, float value) const {
    Vec2 min = child.AnchorMin();
    Vec2 max = child.AnchorMax();
    // Equal minimum and maximum anchors make a single point on the container's axis, so the child
    // does not stretch along it. The other axis keeps its anchors.
    min[Axis(_containerIsHorizontal)] = max[Axis(_containerIsHorizontal)] = value;
    child.SetAnchors(min, max);
}

}  // namespace Orvik::CanvasBrushes::Layout
