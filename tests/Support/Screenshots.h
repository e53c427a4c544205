#pragma once

#include "Engine/Math/Vectors.h"
#include "Engine/Rendering/Pixels.h"

// Red, green and blue from 0 to 1, at a point counted from the bottom left.
inline Engine::Vec3 ColorAt(const Engine::Pixels& pixels, Engine::Vec2 point) {
    const std::uint8_t* pixel = pixels.At(static_cast<int>(point.x), pixels.height - 1 - static_cast<int>(point.y));
    return Engine::Vec3(pixel[0], pixel[1], pixel[2]) / 255.f;
}

// The share of all pixels that have this colour, or nearly.
inline float ShareOf(const Engine::Pixels& pixels, Engine::Vec3 color, float tolerance = 0.05f) {
    int count = 0;
    for (int y = 0; y < pixels.height; ++y) {
        for (int x = 0; x < pixels.width; ++x) count += glm::distance(ColorAt(pixels, {x, y}), color) <= tolerance;
    }
    return static_cast<float>(count) / static_cast<float>(pixels.width * pixels.height);
}
