/*
 * Keeps all vertices in one array, with each piece marking its range there as whole triangles.
 */
#include "Engine/Rendering/DrawList.h"

namespace Engine {

void DrawList::AddTriangles(const Paint& paint, std::span<const Vertex> corners) {
    // Drops an incomplete last triangle: 8 vertices become 6.
    corners = corners.first(corners.size() / 3 * 3);
    pieces.push_back({paint, vertices.size(), corners.size()});
    vertices.insert(vertices.end(), corners.begin(), corners.end());
}

void DrawList::AddQuads(const Paint& paint, std::span<const Vertex> corners) {
    const std::size_t first = vertices.size();
    for (; corners.size() >= 4; corners = corners.subspan(4)) {
        // Splits the quad along the diagonal from corner 0 to 2, keeping its winding.
        for (const std::size_t corner : {0, 1, 2, 0, 2, 3}) vertices.push_back(corners[corner]);
    }
    pieces.push_back({paint, first, vertices.size() - first});
}

void DrawList::Clear() {
    pieces.clear();
    vertices.clear();
}

}  // namespace Engine
