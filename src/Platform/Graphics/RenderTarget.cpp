/*
 * Draws off screen into a framebuffer with a color and a depth renderbuffer, and copies the color
 * back to memory. The constructor, Bind and Read each leave this framebuffer bound, so code that
 * draws elsewhere next must bind its own target.
 */
#include "Platform/Graphics/RenderTarget.h"

#include <fmt/core.h>

#include <stdexcept>

using namespace Engine;

namespace Platform {

RenderTarget::RenderTarget(glm::ivec2 size) : size(size) {
    const auto attach = [size](GLuint storage, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, storage);
        glRenderbufferStorage(GL_RENDERBUFFER, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage);
    };
    Bind();
    attach(color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error(fmt::format("cannot make a render target of {} x {} pixels", size.x, size.y));
    }
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

Pixels RenderTarget::Read(PixelFormat format) const {
    Pixels bottomUp(size.x, size.y);
    Bind();
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.bytes.data());
    Pixels pixels(size.x, size.y, format);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            // OpenGL hands over the bottom row first: with 4 rows, row 0 of the result comes from
            // row 3. Copying only the result's bytes per pixel drops the alpha for Rgb.
            std::copy_n(bottomUp.At(x, size.y - 1 - y), pixels.PixelBytes(), pixels.At(x, y));
        }
    }
    return pixels;
}

}  // namespace Platform
