#pragma once

#include <optional>
#include <span>

#include "Engine/Rendering/Picture.h"
#include "Platform/Graphics/Shaders.h"
#include "Platform/Graphics/TextureCache.h"

namespace Platform {

// Draws into the bound framebuffer of the current OpenGL context, which must outlive it.
class Painter {
public:
    Painter();

    // `origin` is where the picture's bottom left goes.
    void Paint(const Engine::Picture& picture, glm::ivec2 origin = {0, 0});
    // Copies the texture, alpha and all, over an area of this size.
    void Blit(const Engine::Texture& texture, glm::ivec2 size);

private:
    void Load(std::span<const Engine::Picture::Corner> corners);
    void Prepare(const Engine::Picture::Batch& batch, glm::ivec2 origin);
    void MakePattern();

    GlBuffer buffer{glGenBuffers};
    Shaders shaders;
    TextureCache textures;
    std::optional<GlTexture> pattern;
};

}  // namespace Platform
