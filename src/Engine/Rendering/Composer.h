#pragma once

#include <vector>

#include "Engine/Rendering/Frame.h"
#include "Engine/Rendering/Picture.h"

namespace Engine {

// Turns what a frame collected into as few pixels and draw calls as will give the same picture. On a software
// rasterizer every pixel counts, so order stands in for a depth buffer wherever it can.
class Composer {
public:
    // The result lasts until the next call.
    const Picture& Compose(const Frame& frame, Vec2 screenSize);

private:
    // A piece of a draw list that can be seen.
    struct Shape {
        Picture::Batch batch;
        Rect area;
        bool isOnScreen = false;
    };

    // The shapes of one draw call.
    struct Group {
        Picture::Batch batch;
        std::vector<const Shape*> shapes;
    };

    void Project(const DrawList::Piece& piece, std::span<const Vertex> vertices, const Mat4& toClip, bool isOnScreen);
    std::span<const Picture::Corner> CornersOf(const Shape& shape) const;
    void AddShape(Shape shape);
    void CutAwayHiddenParts();
    void Place(const Shape& shape);
    void WriteBatches();

    Picture picture;
    std::vector<Picture::Corner> corners;
    std::vector<Shape> shapes;
    std::vector<Group> groups;
};

}  // namespace Engine
