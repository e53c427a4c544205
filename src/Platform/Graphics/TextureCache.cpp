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

void SetSwizzle(PixelFormat format) {
    const bool isInk = format == PixelFormat::Alpha;
    // Premultiplied white has its alpha in every channel.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, isInk ? GL_RED : GL_GREEN);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, isInk ? GL_RED : GL_BLUE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, isInk ? GL_RED : GL_ALPHA);
}

GLenum GlFormat(PixelFormat format) {
    return format == PixelFormat::Alpha ? GL_RED : format == PixelFormat::Rgb ? GL_RGB : GL_RGBA;
}

// Of what goes up in bands: the first level only, as for any texture that is not from the content. One whose pixels
// change, as a video's do each frame, would never be whole.
bool GoesUpInBands(const Texture& texture) {
    if (texture.IsFromContent() || texture.Revision() != 0) return false;
    const Pixels& pixels = texture.HeldPixels();
    return pixels.format != PixelFormat::Alpha && pixels.bytes.size() > TextureCache::BandBytes;
}

// Premultiplied where it has alpha.
void UploadRows(const Pixels& pixels, int first, int count) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const GLenum format = GlFormat(pixels.format);
    if (pixels.format != PixelFormat::Rgba) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, pixels.width, count, format, GL_UNSIGNED_BYTE, pixels.At(0, first));
        return;
    }
    Pixels band(pixels.width, count, pixels.format);
    std::copy_n(pixels.At(0, first), band.bytes.size(), band.bytes.data());
    Premultiply(band);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, band.width, count, format, GL_UNSIGNED_BYTE, band.bytes.data());
}

}  // namespace

void Upload(const Pixels& pixels, int level) {
    const bool isInk = pixels.format == PixelFormat::Alpha;
    const GLenum format = GlFormat(pixels.format);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, level, static_cast<GLint>(isInk ? GL_R8 : format), pixels.width, pixels.height, 0,
                 format, GL_UNSIGNED_BYTE, pixels.bytes.data());
    SetSwizzle(pixels.format);
}

void SetSampling(GLint minFilter, GLint magFilter, GLint wrap) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

bool TextureCache::Bind(const Picture::Batch& batch) {
    const Texture& texture = *batch.style.texture;
    const bool isSmooth = texture.filter == TextureFilter::Smooth;
    const bool wantsMipmaps = batch.isShrunk && isSmooth && texture.IsFromContent();
    const bool clearsRim = batch.style.smoothsEdges && texture.IsFromContent();

    const std::pair key{texture.Id(), clearsRim};
    // The room of one that goes up in bands is fixed, so changed pixels need a new texture.
    if (const auto old = entries.find(key); old != entries.end() && old->second.rows > 0) {
        if (old->second.revision != texture.Revision()) entries.erase(old);
    }
    const auto [found, isNew] = entries.try_emplace(key);
    Entry& entry = found->second;
    glBindTexture(GL_TEXTURE_2D, entry.name);
    if (isNew) {
        entry.texture = texture.weak_from_this();
        entry.isShared = !entry.texture.expired();
    }
    if (isNew || entry.revision != texture.Revision() || (wantsMipmaps && !entry.hasMipmaps)) {
        entry.revision = texture.Revision();
        entry.hasMipmaps = wantsMipmaps;
        entry.rowsUp = entry.rows = 0;
        if (GoesUpInBands(texture)) {
            const Pixels& pixels = texture.HeldPixels();
            // Room for the rows to come. Unlike an image of no pixels, it is not filled on the spot.
            glTexStorage2D(GL_TEXTURE_2D, 1, pixels.format == PixelFormat::Rgb ? GL_RGB8 : GL_RGBA8, pixels.width,
                           pixels.height);
            SetSwizzle(pixels.format);
            entry.rows = pixels.height;
        } else {
            UploadLevels(texture, wantsMipmaps, clearsRim);
        }
    }
    entry.lastFrame = frame;
    if (entry.rowsUp < entry.rows && bytesThisFrame < BandBytes) {
        const Pixels& pixels = texture.HeldPixels();
        const int count = std::min(entry.rows - entry.rowsUp,
                                   std::max(1, static_cast<int>((BandBytes - bytesThisFrame) / pixels.RowBytes())));
        UploadRows(pixels, entry.rowsUp, count);
        entry.rowsUp += count;
        bytesThisFrame += static_cast<std::size_t>(count) * pixels.RowBytes();
    }

    // Blending two mipmap levels costs a software rasterizer a third more, so only cards get it: along their straight
    // frames the step from one level to the next would show.
    const GLint mipmapFilter = clearsRim && texture.OpaqueCore() ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
    const GLint filter = isSmooth ? GL_LINEAR : GL_NEAREST;
    SetSampling(wantsMipmaps ? mipmapFilter : filter, filter, batch.style.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    return entry.rowsUp == entry.rows;
}

void TextureCache::EndFrame() {
    ++frame;
    bytesThisFrame = 0;
    std::erase_if(entries, [this](const auto& entry) {
        const Entry& kept = entry.second;
        return (kept.isShared && kept.texture.expired()) || frame - kept.lastFrame > KeptFrames;
    });
}

}  // namespace Platform
