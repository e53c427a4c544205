#pragma once

#include <vector>

#include "Engine/Math/Vectors.h"

namespace Engine {

class Reader;

// Each fills a unit cube around the origin. A quad stands in x and y and is seen from -z; a tile lies in x and z and
// is seen from above, with the top of its picture toward +z. Cones and cylinders stand along y.
enum class MeshShape { Quad, Tile, Box, Sphere, Cone, Cylinder };

void ReadValue(const Reader& reader, MeshShape& shape);

inline bool IsSolid(MeshShape shape) {
    return shape != MeshShape::Quad && shape != MeshShape::Tile;
}

struct MeshVertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
};

// How many faces the round shapes get.
enum class MeshDetail { Fine, Coarse };

// Its triangles, clockwise as seen from outside.
const std::vector<MeshVertex>& MeshOf(MeshShape shape, MeshDetail detail);

}  // namespace Engine
