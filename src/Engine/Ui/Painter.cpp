/*
 * Collects the quads of one graphic at a time and passes them to the draw list in batches. Draw
 * sets the ink, transform and paint that the other methods read, so those are meant to be called
 * from within Graphic::Paint. Quads wait in `pending` until the texture changes or the graphic is
 * finished.
 */
#include "Engine/Ui/Painter.h"

#include <cmath>
#include <limits>

#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Ui/Graphic.h"

namespace Engine {
namespace {

constexpr float GridTolerance = 1e-4f;

// Rectangles and texture coordinates go through the same order of corners, so they match index by
// index.
std::array<Vec2, 4> CornersOf(const Rect& rect) {
    return {rect.min, Vec2(rect.min.x, rect.Max().y), rect.Max(), Vec2(rect.Max().x, rect.min.y)};
}

}  // namespace

void Painter::Draw(const Graphic& graphic, const Surroundings& surroundings) {
    ink = graphic.color * graphic.tint;
    ink.a *= surroundings.alpha;
    if (ink.a <= 0) return;
    toWorld = graphic.GetTransform().LocalToWorld();
    // Starts without a texture. Back faces are culled only for a canvas seen by a camera.
    paint = {.material = graphic.material.get(), .clip = surroundings.clip, .cullsBackFaces = camera != nullptr};
    graphic.Paint(*this);
    // The waiting quads belong to this paint, so they must leave before the next graphic replaces
    // it.
    Flush();
}

void Painter::AddQuad(const Texture* texture, const std::array<Vec2, 4>& corners, const std::array<Vec2, 4>& uvs,
                      const Color& color) {
    // A batch has one texture, so a graphic that alternates between two produces a batch at each
    // change.
    if (texture != paint.texture) Flush();
    paint.texture = texture;
    for (std::size_t index = 0; index < corners.size(); ++index) {
        pending.push_back({Vec3(toWorld * Vec4(corners[index], 0, 1)), uvs[index], color});
    }
}

void Painter::AddRect(const Texture* texture, const Rect& rect, const Rect& uv, const Color& color) {
    if (!rect.IsEmpty() && color.a > 0) AddQuad(texture, CornersOf(rect), CornersOf(uv), color);
}

float Painter::PixelsPerUnit() const {
    // On the screen world units are pixels, so the longer axis of the transform is the answer.
    if (!camera) return std::max(glm::length(Vec2(toWorld[0])), glm::length(Vec2(toWorld[1])));
    const Vec3 origin(toWorld[3]);
    return glm::distance(Vec2(camera->WorldToScreen(origin)), Vec2(camera->WorldToScreen(origin + Vec3(toWorld[0]))));
}

Rect Painter::ShownArea() const {
    // A quarter of the largest float, so that the size, twice as much, stays finite.
    constexpr float Far = std::numeric_limits<float>::max() / 4;
    const Rect everything{Vec2(-Far), Vec2(2 * Far)};
    if (camera) return everything;
    const Rect screen = Intersection({Vec2(0), World::Current().screenSize}, paint.clip.value_or(everything));
    const Mat4 toLocal = glm::inverse(toWorld);
    Vec2 min(Far);
    Vec2 max(-Far);
    // For a turned graphic this is the box round the four corners, which may be larger than what
    // really shows.
    for (const Vec2 corner : CornersOf(screen)) {
        const Vec2 local(toLocal * Vec4(corner, 0, 1));
        min = glm::min(min, local);
        max = glm::max(max, local);
    }
    // A graphic squashed flat has no inverse: what shows of it is left to the drawing.
    const Vec2 size = max - min;
    if (!std::isfinite(size.x) || !std::isfinite(size.y)) return everything;
    return {min, size};
}

std::optional<Vec2> Painter::GridOrigin() const {
    // At a canvas scale of 1.5, a graphic enlarged by 1.1 has axes of 1.65 and deviates by 0.15 on
    // each, so it gets no grid.
    const glm::mat2 deviation = glm::mat2(toWorld) - glm::mat2(canvasScale);
    if (camera || glm::length(deviation[0]) + glm::length(deviation[1]) > GridTolerance) return std::nullopt;
    return Vec2(toWorld[3]);
}

void Painter::Flush() {
    if (!pending.empty()) list.AddQuads(paint, pending);
    pending.clear();
}

}  // namespace Engine
