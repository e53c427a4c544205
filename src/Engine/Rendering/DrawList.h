#pragma once

#include <optional>
#include <span>
#include <vector>

#include "Engine/Math/Color.h"
#include "Engine/Math/Shapes.h"

namespace Engine {

class Material;
class Texture;

struct Vertex {
    // In world units, which on the screen are pixels from the bottom left.
    Vec3 position{0};
    // From (0, 0) at the top left of the texture.
    Vec2 uv{0};
    Color color;
};

// What triangles are filled with. The texture and material must last until the frame has been drawn.
struct Paint {
    // Null for plain colour.
    const Texture* texture = nullptr;
    // Gives its colour, dissolve and blending; its own texture plays no part.
    const Material* material = nullptr;
    // In screen pixels.
    std::optional<Rect> clip;
    // Leaves out the triangles whose corners are seen in anticlockwise order.
    bool cullsBackFaces = false;
    // The triangles are part of a body, and hide each other by depth and not by order.
    bool isSolid = false;
};

// Triangles that are drawn in the order they were added. Whatever is off screen or fully transparent costs nothing,
// and pieces with the same paint share a draw call wherever that does not change the picture.
class DrawList {
public:
    struct Piece {
        Paint paint;
        std::size_t first = 0;
        std::size_t count = 0;
    };

    // Three vertices for each. One call for a whole label or nine-sliced image is cheaper than one for each quad.
    void AddTriangles(const Paint& paint, std::span<const Vertex> corners);
    // Four vertices for each, in order around it.
    void AddQuads(const Paint& paint, std::span<const Vertex> corners);

    const std::vector<Piece>& Pieces() const { return pieces; }
    const std::vector<Vertex>& Vertices() const { return vertices; }
    void Clear();

private:
    std::vector<Piece> pieces;
    std::vector<Vertex> vertices;
};

}  // namespace Engine
