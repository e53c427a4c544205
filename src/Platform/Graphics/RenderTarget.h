#pragma once

#include <glm/glm.hpp>

#include "Engine/Rendering/Pixels.h"
#include "Platform/Graphics/Gl.h"

namespace Platform {

// Memory that can be drawn into in place of a window.
class RenderTarget {
public:
    // Throws when the driver cannot make one of this size.
    explicit RenderTarget(glm::ivec2 size);

    glm::ivec2 Size() const { return size; }
    void Bind() const;
    // As Rgb or Rgba.
    Engine::Pixels Read(Engine::PixelFormat format) const;

private:
    glm::ivec2 size;
    GlRenderbuffer color{glGenRenderbuffers};
    GlRenderbuffer depth{glGenRenderbuffers};
    GlFramebuffer framebuffer{glGenFramebuffers};
};

}  // namespace Platform
