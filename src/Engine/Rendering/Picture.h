#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "Engine/Math/Color.h"
#include "Engine/Math/Shapes.h"

namespace Engine {

class Texture;

// A frame as the graphics port takes it: projected, culled, sorted and batched, with nothing left to decide.
struct Picture {
    struct Corner {
        // In clip space.
        Vec4 position;
        Vec2 uv;
        // Where it lies in the pattern of a dissolve, which repeats at 1.
        Vec2 pattern;
        // Premultiplied.
        std::array<std::uint8_t, 4> color;
    };

    // What the triangles of one draw call have in common.
    struct Style {
        bool operator==(const Style&) const = default;

        const Texture* texture = nullptr;
        bool repeats = false;
        // The rim of the texture fades out, which hides the stair steps along a slanted edge.
        bool smoothsEdges = false;
        bool blends = false;
        bool testsDepth = false;
        float dissolvedShare = 0;
        Color edgeColor;
        std::optional<Rect> clip;
    };

    struct Batch {
        Style style;
        // Some corner is not plain white.
        bool isTinted = false;
        // Somewhere the texture is shown so small that it needs mipmaps.
        bool isShrunk = false;
        int first = 0;
        int count = 0;
    };

    // In pixels.
    glm::ivec2 size{0};
    // Nothing when the first batch covers every pixel.
    std::optional<Color> background;
    // The part of the screen in which depth is tested.
    std::optional<Rect> depthArea;
    std::vector<Corner> corners;
    std::vector<Batch> batches;
};

}  // namespace Engine
