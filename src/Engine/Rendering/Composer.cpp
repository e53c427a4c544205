#include "Engine/Rendering/Composer.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <limits>

#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Polygon.h"

namespace Engine {
namespace {

using Corner = Picture::Corner;
using PackedColor = decltype(Corner::color);

constexpr std::uint8_t Full = 255;
constexpr PackedColor PlainWhite{Full, Full, Full, Full};
constexpr float Far = std::numeric_limits<float>::max();

// A thing counts as lying level when its height is at most this share of its extent.
constexpr float LevelSlope = 0.002f;
// Heights closer than this are one, so that rounding does not shuffle what was placed level with each other.
constexpr float HeightStep = 0.0005f;
// How often the pattern of a dissolve repeats in a unit of the world, and over the height of the screen.
constexpr float PatternsInWorldUnit = 0.45f;
constexpr float PatternsOnScreen = 2.2f;

// Layers are drawn in the order of these.
struct Turn {
    auto operator<=>(const Turn&) const = default;

    bool isOnScreen = false;
    int sortingOrder = 0;
    bool stands = false;
    float rank = 0;
    std::size_t layer = 0;
};

Turn TurnOf(const Frame& frame, std::size_t index) {
    const Frame::Layer& layer = frame.LayerAt(index);
    if (layer.isOnScreen) return {true, layer.sortingOrder, false, 0, index};
    Vec3 min(Far);
    Vec3 max(-Far);
    for (const Vertex& vertex : layer.list.Vertices()) {
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
    }
    const bool stands = max.y - min.y > LevelSlope * glm::distance(min, max);
    const float rank =
        stands ? -frame.GetCamera()->GroundDistanceTo((min + max) / 2.f) : std::round(max.y / HeightStep);
    return {false, layer.sortingOrder, stands, std::isnan(rank) ? 0 : rank, index};
}

std::uint8_t ToByte(float share) {
    return share > 0 ? static_cast<std::uint8_t>(std::min(share, 1.f) * Full + 0.5f) : 0;
}

// With premultiplied blending, a colour without alpha is added to what lies behind it.
PackedColor Premultiplied(const Color& color, bool isAdditive) {
    const float alpha = std::clamp(color.a, 0.f, 1.f);
    return {ToByte(color.r * alpha), ToByte(color.g * alpha), ToByte(color.b * alpha), ToByte(isAdditive ? 0 : alpha)};
}

bool IsOutOfView(Vec4 a, Vec4 b, Vec4 c) {
    for (int axis = 0; axis < 3; ++axis) {
        if (a[axis] > a.w && b[axis] > b.w && c[axis] > c.w) return true;
        if (a[axis] < -a.w && b[axis] < -b.w && c[axis] < -c.w) return true;
    }
    return false;
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.Max().x && b.min.x < a.Max().x && a.min.y < b.Max().y && b.min.y < a.Max().y;
}

Rect Union(const Rect& a, const Rect& b) {
    const Vec2 min = glm::min(a.min, b.min);
    return {min, glm::max(a.Max(), b.Max()) - min};
}

// Whether the texture needs mipmaps anywhere in an area of the screen. Judged from the plane of the first triangle.
bool IsShrunk(std::span<const Corner> corners, const Rect& area, Vec2 textureSize, Vec2 screenSize) {
    constexpr float MostTexelsInPixel = 2;
    const Corner& a = corners[0];
    const Corner& b = corners[1];
    const Corner& c = corners[2];

    // Over a plane, 1 / w changes linearly across the screen, and the pixels that a texel covers go with its cube.
    const auto row = [](const Corner& corner) { return Vec3(corner.position.x, corner.position.y, corner.position.w); };
    const Vec3 slope = Vec3(1) * glm::inverse(glm::mat3(row(a), row(b), row(c)));
    const Vec2 low = Vec2(slope) * (area.min / screenSize * 2.f - 1.f);
    const Vec2 high = Vec2(slope) * (area.Max() / screenSize * 2.f - 1.f);
    const float farthest = std::min(low.x, high.x) + std::min(low.y, high.y) + slope.z;

    const float texels = glm::determinant(glm::mat2((b.uv - a.uv) * textureSize, (c.uv - a.uv) * textureSize));
    const float pixels = Winding(a.position, b.position, c.position) * screenSize.x * screenSize.y / 4;
    return std::abs(texels) > MostTexelsInPixel * std::abs(pixels) * farthest * farthest * farthest;
}

}  // namespace

const Picture& Composer::Compose(const Frame& frame, Vec2 screenSize) {
    const Camera* camera = frame.GetCamera();
    picture.size = screenSize;
    picture.background = camera ? camera->backgroundColor : Black;
    corners.clear();
    shapes.clear();

    std::vector<Turn> turns;
    for (std::size_t index = 0; index < frame.LayerCount(); ++index) {
        if (camera || frame.LayerAt(index).isOnScreen) turns.push_back(TurnOf(frame, index));
    }
    std::ranges::sort(turns);

    const Mat4 worldToClip = camera ? camera->WorldToClip() : Mat4(1);
    // Flattened: on the screen, z says nothing.
    const Mat4 screenToClip = glm::scale(glm::ortho(0.f, screenSize.x, 0.f, screenSize.y), Vec3(1, 1, 0));
    for (const Turn& turn : turns) {
        const DrawList& list = frame.LayerAt(turn.layer).list;
        for (const DrawList::Piece& piece : list.Pieces()) {
            Project(piece, std::span(list.Vertices()).subspan(piece.first, piece.count),
                    turn.isOnScreen ? screenToClip : worldToClip, turn.isOnScreen);
        }
    }

    CutAwayHiddenParts();
    groups.clear();
    for (const Shape& shape : shapes) Place(shape);
    WriteBatches();
    return picture;
}

void Composer::Project(const DrawList::Piece& piece, std::span<const Vertex> vertices, const Mat4& toClip,
                       bool isOnScreen) {
    const Paint& paint = piece.paint;
    const Material* material = paint.material;
    Shape shape{.isOnScreen = isOnScreen};
    Picture::Style& style = shape.batch.style;
    style = {.texture = paint.texture, .testsDepth = paint.isSolid, .clip = paint.clip};
    if (material && material->DissolvedShare() > 0) {
        style.dissolvedShare = material->DissolvedShare();
        style.edgeColor = material->edgeColor;
        style.blends = true;
    }
    if (style.dissolvedShare >= 1) return;
    const Color tint = material ? material->color : White;
    const float patternScale = isOnScreen ? PatternsOnScreen / static_cast<float>(picture.size.y) : PatternsInWorldUnit;

    shape.batch.first = static_cast<int>(corners.size());
    for (; !vertices.empty(); vertices = vertices.subspan(3)) {
        std::array<Corner, 3> triangle;
        for (std::size_t index = 0; index < triangle.size(); ++index) {
            const auto& [position, uv, color] = vertices[index];
            // Slanted, so that the pattern varies over level and upright faces alike.
            const Vec2 pattern = Vec2(position) + (isOnScreen ? 0 : position.z) * Vec2(0.3f, 0.9f);
            triangle[index] = {Apply(toClip, position), uv, pattern * patternScale,
                               Premultiplied(color * tint, material && material->additive)};
        }
        const auto& [a, b, c] = triangle;
        const float winding = Winding(a.position, b.position, c.position);
        const bool faces = winding < 0 || (winding > 0 && !paint.cullsBackFaces);
        if (!faces || IsOutOfView(a.position, b.position, c.position)) continue;
        if (std::ranges::all_of(triangle, [](const Corner& corner) { return corner.color == PackedColor{}; })) continue;
        for (const Corner& corner : triangle) {
            shape.batch.isTinted |= corner.color != PlainWhite;
            style.blends |= corner.color.back() != Full;
            corners.push_back(corner);
        }
    }
    shape.batch.count = static_cast<int>(corners.size()) - shape.batch.first;
    style.repeats = material && material->tiling != Vec2(1);
    if (shape.batch.count == 0) return;
    if (const Texture* texture = paint.texture) {
        style.smoothsEdges = !isOnScreen && !style.repeats && !paint.isSolid && !texture->IsOpaque();
        style.blends |= !texture->IsOpaque();
    }
    AddShape(shape);
}

std::span<const Corner> Composer::CornersOf(const Shape& shape) const {
    return {corners.begin() + shape.batch.first, static_cast<std::size_t>(shape.batch.count)};
}

void Composer::AddShape(Shape shape) {
    Picture::Style& style = shape.batch.style;
    const auto own = CornersOf(shape);
    shape.area = AreaOf(own, picture.size);
    shape.batch.isShrunk =
        style.texture && (style.testsDepth || IsShrunk(own, shape.area, style.texture->Size(), picture.size));
    if (style.clip) {
        if (!Overlap(*style.clip, shape.area)) return;
        // Where it cuts nothing off, the shape can share a draw call with those that have no clip.
        const Rect inside = Intersection(*style.clip, shape.area);
        if (inside == shape.area) style.clip.reset();
        shape.area = inside;
    }
    const auto polygon = style.blends || style.clip || style.testsDepth ? std::nullopt : Polygon::Of(own);
    if (polygon && polygon->CoversScreen()) {
        shapes.clear();
        picture.background.reset();
    }
    shapes.push_back(shape);
}

// Most of a card's shadow and glow, and much of the ground, lie under the opaque middle of a card.
void Composer::CutAwayHiddenParts() {
    std::vector<std::pair<Polygon, Rect>> covers;
    std::vector<Polygon> parts;
    std::vector<Polygon> rest;
    for (auto shape = shapes.rbegin(); shape != shapes.rend(); ++shape) {
        const Picture::Style& style = shape->batch.style;
        const auto whole = shape->isOnScreen || style.testsDepth ? std::nullopt : Polygon::Of(CornersOf(*shape));
        if (!whole) continue;

        // Opaque parts may overlap, which leaves no chance of a crack between them.
        const float overlap = style.blends ? 0 : 1 / static_cast<float>(picture.size.x);
        parts = {*whole};
        for (const auto& [cover, area] : covers) {
            if (!Overlap(area, shape->area)) continue;
            rest.clear();
            for (const Polygon& part : parts) part.Subtract(cover, overlap, rest);
            parts.swap(rest);
        }
        shape->batch.first = static_cast<int>(corners.size());
        for (const Polygon& part : parts) part.AppendTriangles(corners);
        shape->batch.count = static_cast<int>(corners.size()) - shape->batch.first;

        const auto core = style.texture ? style.texture->OpaqueCore() : std::nullopt;
        if (!core || style.dissolvedShare > 0 || style.clip || whole->Corners().front().color.back() != Full) continue;
        if (Polygon cover = whole->WithinUv(*core); !cover.IsEmpty())
            covers.emplace_back(std::move(cover), shape->area);
    }
    std::erase_if(shapes, [](const Shape& shape) { return shape.batch.count == 0; });
}

// A shape joins an earlier draw call of its style unless something drawn since then lies under it.
void Composer::Place(const Shape& shape) {
    const auto liesUnder = [&](const Shape* other) { return Overlap(other->area, shape.area); };
    Group* home = nullptr;
    for (auto group = groups.rbegin(); group != groups.rend(); ++group) {
        if (group->batch.style == shape.batch.style) home = &*group;
        if (std::ranges::any_of(group->shapes, liesUnder)) break;
    }
    if (!home) home = &groups.emplace_back(Group{shape.batch, {}});
    home->batch.isTinted |= shape.batch.isTinted;
    home->batch.isShrunk |= shape.batch.isShrunk;
    home->shapes.push_back(&shape);
}

void Composer::WriteBatches() {
    picture.corners.clear();
    picture.batches.clear();
    picture.depthArea.reset();
    for (const Group& group : groups) {
        Picture::Batch& batch = picture.batches.emplace_back(group.batch);
        batch.first = static_cast<int>(picture.corners.size());
        for (const Shape* shape : group.shapes) {
            std::ranges::copy(CornersOf(*shape), std::back_inserter(picture.corners));
            if (batch.style.testsDepth) picture.depthArea = Union(picture.depthArea.value_or(shape->area), shape->area);
        }
        batch.count = static_cast<int>(picture.corners.size()) - batch.first;
    }
}

}  // namespace Engine
