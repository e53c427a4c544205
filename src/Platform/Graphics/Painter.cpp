/*
 * Paints pictures as batches of triangles from one vertex buffer, refilled for each picture. Paint
 * clears what the picture asks for, loads its corners, then sets the state and texture of each
 * batch and draws it; Blit sends a single texture through the same buffer and shaders. The vertex
 * layout and the blend function are set once, in the constructor, and everything later relies on
 * them.
 */
#include "Platform/Graphics/Painter.h"

#include <cstddef>

#include "Engine/Rendering/Texture.h"
#include "Platform/Graphics/Texels.h"

using namespace Engine;

namespace Platform {
namespace {

using Corner = Picture::Corner;

void DeclareAttribute(GLuint attribute, GLint length, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    // Types other than float are normalised: a colour byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(attribute, length, type, type != GL_FLOAT, sizeof(Corner), reinterpret_cast<void*>(offset));
}

// Keeps the pixels whose centres lie in the area.
void ClipTo(const std::optional<Rect>& area, glm::ivec2 origin) {
    SetCapability(GL_SCISSOR_TEST, area.has_value());
    if (!area) return;
    // Rounds both edges, not the size, so that areas sharing an edge neither overlap nor leave a
    // gap. From 10.4 to 20.6 gives 10 and 21, which is 11 pixels.
    const glm::ivec2 min = glm::round(area->min);
    const glm::ivec2 size = glm::ivec2(glm::round(area->Max())) - min;
    glScissor(origin.x + min.x, origin.y + min.y, size.x, size.y);
}

}  // namespace

Painter::Painter() {
    // Each attribute remembers the buffer bound when it is declared, so this comes first.
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    DeclareAttribute(Shaders::Position, 4, GL_FLOAT, offsetof(Corner, position));
    DeclareAttribute(Shaders::Uv, 2, GL_FLOAT, offsetof(Corner, uv));
    DeclareAttribute(Shaders::Pattern, 2, GL_FLOAT, offsetof(Corner, pattern));
    DeclareAttribute(Shaders::Tint, 4, GL_UNSIGNED_BYTE, offsetof(Corner, color));
    // Expects colours already multiplied by their alpha: white at half alpha arrives as 0.5, and
    // over 0.2 gives 0.5 + 0.2 * 0.5 = 0.6.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

void Painter::Paint(const Picture& picture, glm::ivec2 origin) {
    glViewport(origin.x, origin.y, picture.size.x, picture.size.y);
    const bool hasMargins = origin != glm::ivec2(0);
    // glClear heeds the scissor but not the viewport, so this blackens the whole framebuffer,
    // margins included.
    if (hasMargins) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    if (const auto& color = picture.background) {
        // Keeps the background colour out of the black margins.
        if (hasMargins) ClipTo(Rect{Vec2(0), picture.size}, origin);
        glClearColor(color->r, color->g, color->b, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    if (picture.depthArea) {
        ClipTo(picture.depthArea, origin);
        glClear(GL_DEPTH_BUFFER_BIT);
    }

    Load(picture.corners);
    for (const Picture::Batch& batch : picture.batches) {
        Prepare(batch, origin);
        // A batch whose texture cannot be bound is left out, and the rest are still drawn.
        if (batch.style.texture && !textures.Bind(batch)) continue;
        glDrawArrays(GL_TRIANGLES, batch.first, batch.count);
    }
    // Switches the scissor test off, or the next picture's clearing would be cut to the last
    // batch's clip.
    ClipTo({}, origin);
    textures.EndFrame();
}

// Only the square from -1 to 1 is visible. At x = 1, halfway from -1 to 3, u is 1, halfway from 0
// to 2, so the texture fits the area exactly; v does the same downwards.
void Painter::Blit(const Texture& texture, glm::ivec2 size) {
    // One triangle that reaches beyond the area, so that no seam runs through it.
    const std::array corners{Corner{{-1, 1, 0, 1}, {0, 0}}, Corner{{3, 1, 0, 1}, {2, 0}},
                             Corner{{-1, -3, 0, 1}, {0, 2}}};
    glViewport(0, 0, size.x, size.y);
    Load(corners);
    Prepare({.style = {.texture = &texture}}, {0, 0});
    // Not from the cache, whose textures are premultiplied.
    const GlTexture source(glGenTextures);
    glBindTexture(GL_TEXTURE_2D, source);
    Upload(texture.ReadPixels());
    const GLint filter = texture.filter == TextureFilter::Point ? GL_NEAREST : GL_LINEAR;
    SetSampling(filter, filter, GL_CLAMP_TO_EDGE);
    glDrawArrays(GL_TRIANGLES, 0, corners.size());
}

void Painter::Load(std::span<const Corner> corners) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(corners.size_bytes()), corners.data(), GL_STREAM_DRAW);
}

void Painter::Prepare(const Picture::Batch& batch, glm::ivec2 origin) {
    // The pattern is made when a batch first dissolves, and then kept.
    if (batch.style.dissolvedShare > 0 && !pattern) MakePattern();
    shaders.Use(batch);
    SetCapability(GL_BLEND, batch.style.blends);
    SetCapability(GL_DEPTH_TEST, batch.style.testsDepth);
    ClipTo(batch.style.clip, origin);
}

void Painter::MakePattern() {
    glActiveTexture(GL_TEXTURE0 + Shaders::PatternUnit);
    glBindTexture(GL_TEXTURE_2D, pattern.emplace(glGenTextures));
    Upload(DissolvePattern());
    SetSampling(GL_LINEAR, GL_LINEAR, GL_REPEAT);
    // Later texture calls count on unit 0 being active; otherwise they would replace the pattern
    // on its own unit.
    glActiveTexture(GL_TEXTURE0);
}

}  // namespace Platform
