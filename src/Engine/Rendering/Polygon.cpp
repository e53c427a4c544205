/*
 * Cuts flat convex pieces in clip space, to find out what one piece leaves visible of another. Of
 * turns triangles into a Polygon, Side gives the line along an edge, and Where clips against such
 * a line; WithinUv and Subtract are series of these cuts. AppendTriangles turns the result back
 * into triangles. Except in AreaOf, the work is done without dividing by w.
 */
#include "Engine/Rendering/Polygon.h"

#include <algorithm>

namespace Engine {
namespace {

// What is left is the point on the screen in homogeneous form, so cross products of two such
// points give lines.
Vec3 WithoutDepth(Vec4 position) {
    return {position.x, position.y, position.w};
}

}  // namespace

// With w at 1 this is twice the signed area: (0, 0), (1, 0), (0, 1) give 1.
float Winding(Vec4 a, Vec4 b, Vec4 c) {
    return glm::dot(glm::cross(WithoutDepth(a), WithoutDepth(b)), WithoutDepth(c));
}

Rect AreaOf(std::span<const Picture::Corner> corners, Vec2 screenSize) {
    Vec2 min(1);
    Vec2 max(-1);
    for (const Picture::Corner& corner : corners) {
        // A corner at or behind the camera has no usable place on the screen, so the whole screen
        // is assumed.
        if (corner.position.w <= 0) return {Vec2(0), screenSize};
        const Vec2 point = glm::clamp(Vec2(corner.position) / corner.position.w, -1.f, 1.f);
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    // On a screen 800 wide, x from 0 to 0.5 becomes 400 to 600. y is not flipped: -1 maps to 0.
    min = glm::floor((min + 1.f) / 2.f * screenSize);
    return {min, glm::ceil((max + 1.f) / 2.f * screenSize) - min};
}

std::optional<Polygon> Polygon::Of(std::span<const Corner> triangles) {
    const bool isQuad = triangles.size() == 6 && triangles[0].position == triangles[3].position &&
                        triangles[2].position == triangles[4].position;
    if (triangles.size() != 3 && !isQuad) return {};
    // Where copies the colour without blending it, which is only right if all corners agree.
    if (std::ranges::any_of(triangles, [&](const Corner& corner) { return corner.color != triangles[0].color; }))
        return {};
    Polygon polygon;
    polygon.corners.assign(triangles.begin(), triangles.begin() + 3);
    if (isQuad) polygon.corners.push_back(triangles.back());
    return polygon;
}

// The sum of the corners lies inside a convex polygon, so its sign turns the line inward for
// either winding. The zero in z makes products with a position ignore depth. If the sign is zero,
// so is the line, and nothing counts as inside.
Vec4 Polygon::Side(std::size_t index) const {
    const auto at = [&](std::size_t ahead) { return WithoutDepth(corners[(index + ahead) % corners.size()].position); };
    Vec3 middle(0);
    for (const Corner& corner : corners) middle += WithoutDepth(corner.position);
    const Vec3 line = glm::cross(at(0), at(1));
    return Vec4(line.x, line.y, 0, line.z) * glm::sign(glm::dot(line, middle));
}

bool Polygon::CoversScreen() const {
    // Short of the very edge, where no pixel has its centre.
    constexpr float Edge = 0.9999f;
    for (std::size_t index = 0; index < corners.size(); ++index) {
        const Vec4 side = Side(index);
        // Over the screen, the line's product is smallest at one corner, where it is w - |x| -
        // |y|. A quad that ends exactly at the right edge has the side (-2, 0, 0, 2), which passes
        // only thanks to Edge: 2 > 1.9998.
        if (side.w <= (std::abs(side.x) + std::abs(side.y)) * Edge) return false;
    }
    return true;
}

// Walks around the outline, keeps the corners on the positive side and adds one wherever an edge
// crosses the line. One cut adds at most one corner to a convex shape.
template <class Distance>
Polygon Polygon::Where(Distance distance) const {
    Polygon part;
    part.corners.reserve(corners.size() + 1);
    for (std::size_t index = 0; index < corners.size(); ++index) {
        const Corner& from = corners[index];
        const Corner& to = corners[(index + 1) % corners.size()];
        const float fromDistance = distance(from);
        const float toDistance = distance(to);
        if (fromDistance > 0) part.corners.push_back(from);
        if ((fromDistance > 0) == (toDistance > 0)) continue;
        // Distances of 3 and -1 give 0.75. The divisor cannot be zero, because exactly one of the
        // two is positive.
        const float share = fromDistance / (fromDistance - toDistance);
        part.corners.push_back({glm::mix(from.position, to.position, share), glm::mix(from.uv, to.uv, share),
                                glm::mix(from.pattern, to.pattern, share), from.color});
    }
    return part;
}

Polygon Polygon::WithinUv(const Rect& area) const {
    Polygon part = *this;
    for (const int axis : {0, 1}) {
        part = part.Where([&](const Corner& corner) { return corner.uv[axis] - area.min[axis]; })
                   .Where([&](const Corner& corner) { return area.Max()[axis] - corner.uv[axis]; });
    }
    return part;
}

// Depth is not compared: the caller must know that the cover lies in front.
void Polygon::Subtract(const Polygon& cover, float overlap, std::vector<Polygon>& rest) const {
    std::vector<Vec4> sides;
    for (std::size_t index = 0; index < cover.corners.size(); ++index) {
        const Vec4 side = cover.Side(index);
        const auto isInside = [side](const Corner& corner) { return glm::dot(side, corner.position) > 0; };
        // If all corners are beyond one side of the cover, the two do not overlap and this piece
        // stays whole.
        if (std::ranges::none_of(corners, isInside)) return rest.push_back(*this);
        sides.push_back(side);
    }

    Polygon inside = *this;
    for (const Vec4 side : sides) {
        // The outer part is cut at a line moved inward and the remainder at the true line, so
        // neighbouring parts overlap instead of leaving a gap. What is still inside after the last
        // side is hidden and dropped.
        const Vec4 movedIn = side - Vec4(0, 0, 0, overlap * glm::length(Vec2(side)));
        Polygon outside = inside.Where([movedIn](const Corner& corner) { return -glm::dot(movedIn, corner.position); });
        if (!outside.IsEmpty()) rest.push_back(std::move(outside));
        inside = inside.Where([side](const Corner& corner) { return glm::dot(side, corner.position); });
    }
}

void Polygon::AppendTriangles(std::vector<Corner>& triangles) const {
    // A fan around corner 0; four corners give 0, 1, 2, 0, 2, 3, which Of can read again. Fewer
    // than three add nothing.
    for (std::size_t index = 2; index < corners.size(); ++index) {
        triangles.insert(triangles.end(), {corners[0], corners[index - 1], corners[index]});
    }
}

}  // namespace Engine
