/*
 * Turns a component's primitive, or its list of parts, into lit triangles in world space. While
 * enabled it is shown on the Stage; Draw then places each part, skips those the frame cannot see,
 * and hands the rest to DrawPart, which works out the colours per vertex and adds the triangles to
 * the draw list of the sorting order. OwnMaterial gives the renderer a material that can be
 * changed without touching the shared one.
 */
#include "Engine/Rendering/MeshRenderer.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "Engine/Core/Transform.h"
#include "Engine/Rendering/SceneLight.h"
#include "Engine/Rendering/Stage.h"

namespace Engine {
namespace {

// The eyes, hands and feet of a figure are most of its parts, and too small to show their facets.
constexpr float CoarseBelowRadius = 0.6f;

// A vertex is scaled first, then rotated, then moved. A tile lies flat, so its size.y becomes the
// length along z: (3, 5) scales by (3, 1, 5).
Mat4 PlacementOf(const MeshPart& part) {
    const Vec3 size = part.shape == MeshShape::Tile ? Vec3(part.size.x, 1, part.size.y) : part.size;
    return glm::scale(glm::translate(Mat4(1), part.position) * glm::mat4_cast(part.rotation), size);
}

// Of a ball that holds the unit cube, once that is placed.
float RadiusOf(const Mat4& placement) {
    // Half the summed lengths of the three axes is at least the distance to the farthest corner,
    // even when the axes are skewed. The unit cube gives 1.5, where 0.87 would do.
    return (glm::length(placement[0]) + glm::length(placement[1]) + glm::length(placement[2])) / 2;
}

// The texture coordinates that a shape's own, from 0 to 1, are stretched over.
Rect TextureAreaOf(const Material* material, Vec4 region) {
    if (!material || !material->texture) return {Vec2(0), Vec2(1)};
    if (region.z <= 0 || region.w <= 0) return {Vec2(0), material->tiling};
    const Vec2 pixels = material->texture->Size();
    // A region of 32 by 32 pixels at (64, 0) in a texture of 128 by 128 starts at (0.5, 0) and
    // spans 0.25 each way. Tiling plays no part here.
    return {Vec2(region) / pixels, Vec2(region.z, region.w) / pixels};
}

}  // namespace

void MeshPart::Describe(Type<MeshPart>& type) {
    type.Field("shape", &MeshPart::shape)
        .Field("position", &MeshPart::position)
        .Field("rotation", &MeshPart::rotation)
        .Field("size", &MeshPart::size)
        .Field("color", &MeshPart::color);
}

// ownCopy is left out: it only remembers what OwnMaterial made.
void MeshRenderer::Describe(Type<MeshRenderer>& type) {
    type.Field("material", &MeshRenderer::material)
        .Field("shape", &MeshRenderer::shape)
        .Field("size", &MeshRenderer::size)
        .Field("offset", &MeshRenderer::offset)
        .Field("parts", &MeshRenderer::parts)
        .Field("region", &MeshRenderer::region)
        .Field("color", &MeshRenderer::color)
        .Field("sortingOrder", &MeshRenderer::sortingOrder);
}

const std::shared_ptr<Material>& MeshRenderer::OwnMaterial() {
    // Own means the very copy made here earlier, however many others hold it. A missing material
    // needs its own test, since an empty ownCopy also locks to null and would compare equal.
    if (!material || material != ownCopy.lock()) {
        material = std::make_shared<Material>(material ? *material : Material());
        ownCopy = material;
    }
    return material;
}

void MeshRenderer::OnEnable() {
    Stage::Show(this);
}

void MeshRenderer::OnDisable() {
    Stage::Hide(this);
}

void MeshRenderer::Draw(Frame& frame) {
    static const SceneLight daylight;
    // Null stands for unlit from here on; a frame without a light falls back to the default one.
    const SceneLight* light = material && material->unlit ? nullptr : frame.Light() ? frame.Light() : &daylight;
    const MeshPart whole{.shape = shape, .position = offset, .size = size};
    DrawList* list = nullptr;
    for (const MeshPart& part : parts.empty() ? std::span(&whole, 1) : std::span<const MeshPart>(parts)) {
        const Mat4 toWorld = GetTransform().LocalToWorld() * PlacementOf(part);
        // The shapes are centred on their origin, so the translation column is the middle of the
        // part.
        if (!frame.MaySee(toWorld[3], RadiusOf(toWorld))) continue;
        // Asked for only once a part is in sight, and then shared by the others.
        if (!list) list = &frame.InWorld(sortingOrder);
        DrawPart(part, toWorld, light, *list);
    }
}

void MeshRenderer::DrawPart(const MeshPart& part, const Mat4& toWorld, const SceneLight* light, DrawList& list) const {
    const bool isSolid = IsSolid(part.shape);
    const bool isShaded = isSolid && light;
    // Flat shapes take the light's colour whatever way they face; solid ones are lit per vertex
    // below. The alpha of 1 keeps the light from changing their transparency.
    const Color tint = color * part.color * (light && !isSolid ? light->color.WithAlpha(1) : White);
    const Rect area = TextureAreaOf(material.get(), region);
    // The inverse transpose keeps normals perpendicular to a surface that is stretched unevenly.
    const glm::mat3 normalToWorld = isShaded ? glm::transpose(glm::inverse(glm::mat3(toWorld))) : glm::mat3(1);

    // In an unscaled object, a part of size 0.3 has the radius 0.45 and is coarse; one of 0.5 has
    // 0.75 and is fine.
    const auto& mesh =
        MeshOf(part.shape, RadiusOf(toWorld) < CoarseBelowRadius ? MeshDetail::Coarse : MeshDetail::Fine);
    std::vector<Vertex> vertices;
    vertices.reserve(mesh.size());
    for (const auto& [position, normal, uv] : mesh) {
        const Color lit = isShaded ? tint * light->On(glm::normalize(normalToWorld * normal)) : tint;
        vertices.push_back({Apply(toWorld, position), area.min + uv * area.size, lit});
    }
    // A mirrored shape keeps its front.
    if (glm::determinant(glm::mat3(toWorld)) < 0) std::ranges::reverse(vertices);

    list.AddTriangles({.texture = material ? material->texture.get() : nullptr,
                       .material = material.get(),
                       .cullsBackFaces = !material || !material->doubleSided,
                       .isSolid = isSolid},
                      vertices);
}

}  // namespace Engine
