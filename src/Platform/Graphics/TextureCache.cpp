#include "Platform/Graphics/TextureCache.h"

#include "Engine/Rendering/Texture.h"
#include "Platform/Graphics/Texels.h"

using namespace Engine;

namespace Platform {
namespace {

void UploadLevels(const Texture& texture, bool withMipmaps, bool clearsRim) {
    if (!texture.IsFromContent() && texture.HeldPixels().format != PixelFormat::Rgba) {
        Upload(texture.HeldPixels());
        return;
    }
    Pixels pixels = texture.ReadPixels();
    Premultiply(pixels);
    for (int level = 0;; ++level) {
        const bool isLast = !withMipmaps || std::max(pixels.width, pixels.height) <= 1;
        Pixels next = isLast ? Pixels() : Halved(pixels);
        if (clearsRim) ClearRim(pixels);
        Upload(pixels, level);
        if (isLast) return;
        pixels = std::move(next);
    }
}

}  // namespace

void Upload(const Pixels& pixels, int level) {
    const bool isInk = pixels.format == PixelFormat::Alpha;
    const GLenum format = isInk ? GL_RED : pixels.format == PixelFormat::Rgb ? GL_RGB : GL_RGBA;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, level, static_cast<GLint>(isInk ? GL_R8 : format), pixels.width, pixels.height, 0,
                 format, GL_UNSIGNED_BYTE, pixels.bytes.data());
    // Premultiplied white has its alpha in every channel.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, isInk ? GL_RED : GL_GREEN);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, isInk ? GL_RED : GL_BLUE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, isInk ? GL_RED : GL_ALPHA);
}

void SetSampling(GLint minFilter, GLint magFilter, GLint wrap) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void TextureCache::Bind(const Picture::Batch& batch) {
    const Texture& texture = *batch.style.texture;
    const bool isSmooth = texture.filter == TextureFilter::Smooth;
    const bool wantsMipmaps = batch.isShrunk && isSmooth && texture.IsFromContent();
    const bool clearsRim = batch.style.smoothsEdges && texture.IsFromContent();

    const auto [found, isNew] = entries.try_emplace({texture.Id(), clearsRim});
    Entry& entry = found->second;
    glBindTexture(GL_TEXTURE_2D, entry.name);
    if (isNew) {
        entry.texture = texture.weak_from_this();
        entry.isShared = !entry.texture.expired();
    }
    if (isNew || entry.revision != texture.Revision() || (wantsMipmaps && !entry.hasMipmaps)) {
        entry.revision = texture.Revision();
        entry.hasMipmaps = wantsMipmaps;
        UploadLevels(texture, wantsMipmaps, clearsRim);
    }
    entry.lastFrame = frame;

    // Blending two mipmap levels costs a software rasterizer a third more, so only cards get it: along their straight
    // frames the step from one level to the next would show.
    const GLint mipmapFilter = clearsRim && texture.OpaqueCore() ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
    const GLint filter = isSmooth ? GL_LINEAR : GL_NEAREST;
    SetSampling(wantsMipmaps ? mipmapFilter : filter, filter, batch.style.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

void TextureCache::EndFrame() {
    ++frame;
    std::erase_if(entries, [this](const auto& entry) {
        const Entry& kept = entry.second;
        return (kept.isShared && kept.texture.expired()) || frame - kept.lastFrame > KeptFrames;
    });
}

}  // namespace Platform
