/*
 * Builds the vertex lists of the six primitive shapes in code, at two levels of detail. Make puts
 * a shape together from flat squares (AddFace) and from rings turned around the y axis (AddBand),
 * and both end in AddQuad. MeshOf builds all twelve lists on its first call and from then on hands
 * out references to them. Size, place and light are applied later, in MeshRenderer.
 */
#include "Engine/Rendering/Mesh.h"

#include <numbers>

#include "Engine/Data/Reader.h"

namespace Engine {
namespace {

using Mesh = std::vector<MeshVertex>;

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float Half = 0.5f;
constexpr int FineSides = 20;
constexpr int CoarseSides = 10;
constexpr Vec3 Up{0, 1, 0};
constexpr Vec3 Ahead{0, 0, 1};

// From the bottom left, clockwise.
void AddQuad(Mesh& mesh, const std::array<MeshVertex, 4>& corners) {
    // Both triangles share the diagonal from corner 0 to corner 2. Polygon::Of knows a quad by
    // this same order: indices 0 and 3 are one corner, 2 and 4 another.
    for (const std::size_t corner : {0, 1, 2, 0, 2, 3}) mesh.push_back(corners[corner]);
}

// The normal and `up` must be perpendicular; parallel ones give a zero `right` and a face without
// area, which is why the top and bottom of a box pass Ahead. v grows downward, so corner(0, 0) is
// the top left.
void AddFace(Mesh& mesh, Vec3 normal, Vec3 up, float distance) {
    const Vec3 right = glm::cross(normal, up);
    const auto corner = [&](float u, float v) {
        return MeshVertex{normal * distance + right * (u - Half) + up * (Half - v), normal, {u, v}};
    };
    AddQuad(mesh, {corner(0, 1), corner(0, 0), corner(1, 0), corner(1, 1)});
}

// A point of an outline that is turned around the y axis; x is the distance from that axis.
struct OutlinePoint {
    Vec2 position;
    Vec2 normal;
};

// The two points follow the outline from the bottom centre outward, up and back in to the top
// centre; swapped, they would turn the triangles inside out. Where one lies on the axis, half of
// the triangles shrink to nothing.
void AddBand(Mesh& mesh, int sides, const OutlinePoint& lower, const OutlinePoint& upper) {
    const auto corner = [sides](const OutlinePoint& point, int side) {
        // The last side ends at share 1 instead of wrapping to 0, or the texture would run
        // backwards across the seam. Side 5 of 20 gives 0.25, which points along +z.
        const float share = static_cast<float>(side) / static_cast<float>(sides);
        const Vec3 outward(std::cos(2 * Pi * share), 0, std::sin(2 * Pi * share));
        return MeshVertex{outward * point.position.x + Up * point.position.y,
                          outward * point.normal.x + Up * point.normal.y,
                          {share, Half - point.position.y}};
    };
    for (int side = 0; side < sides; ++side) {
        AddQuad(mesh, {corner(lower, side), corner(upper, side), corner(upper, side + 1), corner(lower, side + 1)});
    }
}

// Band 0 is the bottom pole and `bands` the top one; band 5 of 10 lies on the equator, with the
// normal (1, 0).
OutlinePoint OnSphere(int band, int bands) {
    const float angle = Pi * static_cast<float>(band) / static_cast<float>(bands);
    const Vec2 normal(std::sin(angle), -std::cos(angle));
    return {normal * Half, normal};
}

Mesh Make(MeshShape shape, int sides) {
    Mesh mesh;
    const auto addBase = [&] { AddBand(mesh, sides, {{0, -Half}, {0, -1}}, {{Half, -Half}, {0, -1}}); };
    switch (shape) {
        case MeshShape::Quad: AddFace(mesh, -Ahead, Up, 0); break;
        case MeshShape::Tile: AddFace(mesh, Up, Ahead, 0); break;
        case MeshShape::Box:
            for (const Vec3 normal : {Ahead, -Ahead, Vec3(1, 0, 0), Vec3(-1, 0, 0)}) AddFace(mesh, normal, Up, Half);
            for (const Vec3 normal : {Up, -Up}) AddFace(mesh, normal, Ahead, Half);
            break;
        case MeshShape::Sphere:
            for (int band = 0, bands = sides / 2; band < bands; ++band) {
                AddBand(mesh, sides, OnSphere(band, bands), OnSphere(band + 1, bands));
            }
            break;
        case MeshShape::Cone:
            addBase();
            // The slope runs along (-0.5, 1), and (1, 0.5) is perpendicular to it. That normal is
            // longer than 1, so whoever lights it has to normalise it.
            AddBand(mesh, sides, {{Half, -Half}, {1, Half}}, {{0, Half}, {1, Half}});
            break;
        case MeshShape::Cylinder:
            addBase();
            AddBand(mesh, sides, {{Half, -Half}, {1, 0}}, {{Half, Half}, {1, 0}});
            AddBand(mesh, sides, {{Half, Half}, {0, 1}}, {{0, Half}, {0, 1}});
            break;
    }
    return mesh;
}

// Indexed by the value of MeshShape: a new shape needs a larger array here and in ReadValue.
std::array<Mesh, 6> MakeAll(int sides) {
    std::array<Mesh, 6> meshes;
    for (std::size_t shape = 0; shape < meshes.size(); ++shape)
        meshes[shape] = Make(static_cast<MeshShape>(shape), sides);
    return meshes;
}

}  // namespace

void ReadValue(const Reader& reader, MeshShape& shape) {
    // In the order of MeshShape, because the index found becomes the enumerator.
    static constexpr std::array<std::string_view, 6> Names{"quad", "tile", "box", "sphere", "cone", "cylinder"};
    shape = static_cast<MeshShape>(reader.IndexIn(Names));
}

const std::vector<MeshVertex>& MeshOf(MeshShape shape, MeshDetail detail) {
    static const auto fine = MakeAll(FineSides);
    static const auto coarse = MakeAll(CoarseSides);
    return (detail == MeshDetail::Fine ? fine : coarse).at(static_cast<std::size_t>(shape));
}

}  // namespace Engine
