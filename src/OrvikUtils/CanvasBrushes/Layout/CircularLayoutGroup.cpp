/*
 * Sets each child's z rotation from its index and the number of children, and leaves the x and y
 * angles as they are.
 */
#include "OrvikUtils/CanvasBrushes/Layout/CircularLayoutGroup.h"

using namespace Engine;

namespace Orvik::CanvasBrushes::Layout {

void CircularLayoutGroup::Describe(Type<CircularLayoutGroup>& type) {
    type.Field("clockwise", &CircularLayoutGroup::clockwise).Method("Refresh", &CircularLayoutGroup::Refresh);
}

void CircularLayoutGroup::Refresh() {
    const float fullCircle = clockwise ? -360 : 360;
    for (int index = 0, count = Object().ChildCount(); index < count; ++index) {
        Transform& child = Object().Child(index).GetTransform();
        // Four children get 0, -90, -180 and -270 degrees when clockwise. Dividing by the count,
        // not by one less, keeps the last child off the first one's angle, and without children
        // the loop never divides.
        child.SetLocalEuler(
            {Vec2(child.LocalEuler()), fullCircle / static_cast<float>(count) * static_cast<float>(index)});
    }
}

}  // namespace Orvik::CanvasBrushes::Layout
