#pragma once

#include <algorithm>
#include <glm/glm.hpp>

namespace Platform {

// The part of a window that the game takes for its screen, in pixels: all of it, or the middle of one wider than 3:4.
struct Viewport {
    static Viewport Within(glm::ivec2 windowSize) {
        const glm::ivec2 whole = glm::max(windowSize, 1);
        const int margin = std::max(whole.x - (whole.y * 3 + 3) / 4, 0) / 2;
        return {{margin, 0}, {whole.x - 2 * margin, whole.y}};
    }

    glm::ivec2 origin;
    glm::ivec2 size;
};

}  // namespace Platform
