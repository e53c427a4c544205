#pragma once

#include <optional>
#include <span>
#include <vector>

#include "Engine/Rendering/Picture.h"

namespace Engine {

// Positive when three points of clip space are seen in anticlockwise order. It holds also behind the camera.
float Winding(Vec4 a, Vec4 b, Vec4 c);

// The whole pixels that the corners may touch.
Rect AreaOf(std::span<const Picture::Corner> corners, Vec2 screenSize);

// A flat, convex piece of a picture, in clip space. What is cut from it looks as it did before.
class Polygon {
public:
    using Corner = Picture::Corner;

    // Nothing unless the corners are one triangle, or the two of a quad, in one colour.
    static std::optional<Polygon> Of(std::span<const Corner> triangles);

    bool IsEmpty() const { return corners.size() < 3; }
    std::span<const Corner> Corners() const { return corners; }
    bool CoversScreen() const;

    // The part whose texture coordinates lie in the rectangle.
    Polygon WithinUv(const Rect& area) const;
    // Adds the parts that `cover` leaves in sight. They reach into each other by `overlap`, in units of clip space.
    void Subtract(const Polygon& cover, float overlap, std::vector<Polygon>& rest) const;

    void AppendTriangles(std::vector<Corner>& triangles) const;

private:
    // The part where `distance` is positive.
    template <class Distance>
    Polygon Where(Distance distance) const;
    // The line along one side as it is seen. Its product with a position is positive on the inner side.
    Vec4 Side(std::size_t index) const;

    std::vector<Corner> corners;
};

}  // namespace Engine
