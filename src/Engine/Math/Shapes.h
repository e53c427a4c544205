/*
 * Plain value types for areas, boxes and rays; a rectangle is stored as its lowest corner and
 * size, and the far corner is worked out on demand.
 */
#pragma once

#include "Engine/Math/Vectors.h"

namespace Engine {

struct Rect {
    Vec2 min{0};
    Vec2 size{0};

    Vec2 Max() const { return min + size; }
    Vec2 Center() const { return min + size / 2.f; }
    // The low edges belong to the rectangle and the high ones do not, so a point on a shared edge
    // lies in just one of two neighbours.
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.y >= min.y && point.x < min.x + size.x && point.y < min.y + size.y;
    }
    bool IsEmpty() const { return size.x <= 0 || size.y <= 0; }
    bool operator==(const Rect&) const = default;
};

// Empty when they do not overlap.
inline Rect Intersection(const Rect& a, const Rect& b) {
    const Vec2 min = glm::max(a.min, b.min);
    // Spans 0 to 2 and 5 to 6 give 2 - 5 = -3, raised to 0.
    return {min, glm::max(glm::min(a.Max(), b.Max()) - min, 0.f)};
}

// An axis-aligned box; the extents are half its size.
struct Bounds {
    Vec3 center{0};
    Vec3 extents{0};

    Vec3 Min() const { return center - extents; }
    Vec3 Max() const { return center + extents; }
};

struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};
};

}  // namespace Engine
