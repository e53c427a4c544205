#pragma once

#include <vector>

#include "Engine/Rendering/DrawList.h"
#include "Engine/Ui/GraphicWalk.h"

namespace Engine {

class Camera;

// Texture coordinates for a whole texture, upright: they count from the top, and rectangles from the bottom.
inline constexpr Rect WholeTexture{{0, 1}, {1, -1}};

// Takes the shapes of one canvas's graphics, each in its own space, into a draw list.
class Painter {
public:
    // `camera` is null for a canvas on the screen.
    Painter(DrawList& list, const Camera* camera, float canvasScale)
        : list(list), camera(camera), canvasScale(canvasScale) {}

    void Draw(const Graphic& graphic, const Surroundings& surroundings);

    // The rest is for Graphic::Paint.

    // The graphic's colour as it shows, after its tint and the groups above it.
    const Color& Ink() const { return ink; }
    // `texture` may be null. The corners go round the quad.
    void AddQuad(const Texture* texture, const std::array<Vec2, 4>& corners, const std::array<Vec2, 4>& uvs,
                 const Color& color);
    void AddRect(const Texture* texture, const Rect& rect, const Rect& uv, const Color& color);

    // How many pixels one of the graphic's units covers.
    float PixelsPerUnit() const;
    // What of the graphic's own space can show on the screen, within the clip; everything for a canvas in the world.
    Rect ShownArea() const;
    // The pixel position of the graphic's origin, if it is neither turned nor scaled against a canvas on the screen.
    std::optional<Vec2> GridOrigin() const;

private:
    void Flush();

    DrawList& list;
    const Camera* camera;
    float canvasScale;
    Mat4 toWorld{1};
    Color ink;
    Paint paint;
    std::vector<Vertex> pending;
};

}  // namespace Engine
