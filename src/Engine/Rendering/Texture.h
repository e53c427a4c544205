#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Engine/Data/Assets.h"
#include "Engine/Math/Shapes.h"
#include "Engine/Ports/Graphics.h"
#include "Engine/Rendering/PictureHeader.h"
#include "Engine/Rendering/Pixels.h"
#include "Engine/Routines/Routine.h"

namespace Engine {

enum class TextureFilter { Smooth, Point };

class Texture;

// A picture being decoded off the frame. Await it, then take its texture.
class TextureDecoding {
public:
    explicit TextureDecoding(Graphics::Decoding pixels) : pixels(std::move(pixels)) {}
    TextureDecoding(const TextureDecoding&) = delete;
    TextureDecoding& operator=(const TextureDecoding&) = delete;

    bool IsDone() const;
    Wait ToWait() const;
    // Null when the bytes are no PNG or JPEG file, are damaged or hold too large a picture. Throws until it is done.
    std::shared_ptr<Texture> Result();

private:
    Graphics::Decoding pixels;
    std::shared_ptr<Texture> taken;
};

// A picture that can be drawn. Texture coordinates run from (0, 0) at its top left to (1, 1) at its bottom right.
// One from the content is decoded only when it is drawn, and has mipmaps; any other keeps its pixels in memory.
class Texture final : public Asset, public std::enable_shared_from_this<Texture> {
public:
    static constexpr AssetFiles Files{"art", ".png"};
    // A missing file is logged, and read as one transparent pixel, as a damaged one is.
    static std::shared_ptr<Texture> Load(AssetLibrary& assets, const std::string& name);
    // From the bytes of a PNG or JPEG file. Null when they are neither, are damaged or hold too large a picture.
    static std::shared_ptr<Texture> Decode(std::string_view bytes);
    // The same, decoded without holding up a frame. What is no picture, or too large a one, is refused at once.
    static TextureDecoding DecodeOffFrame(std::string bytes);

    explicit Texture(Pixels pixels = {});
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return Header().width; }
    int Height() const { return Header().height; }
    Vec2 Size() const { return {Width(), Height()}; }
    bool IsOpaque() const { return Header().isOpaque; }
    // The texture coordinates well inside a picture that is opaque but for its rim, as a card is. It is learnt when a
    // picture of the content is first decoded.
    std::optional<Rect> OpaqueCore() const { return opaqueCore; }
    bool IsFromContent() const { return !path.empty(); }

    // A copy. A damaged file of the content costs one error log and reads as one transparent pixel.
    Pixels ReadPixels() const;
    // Those of a texture that is not from the content.
    const Pixels& HeldPixels() const { return pixels; }
    // For changing them in place or replacing them; the next draw shows the result.
    Pixels& EditPixels();

    // A new texture of that size, made by drawing this one with its filter into a render target and reading it back.
    std::shared_ptr<Texture> Resampled(int width, int height) const;

    // No two textures share an id, and the revision changes with the pixels.
    std::uint64_t Id() const { return id; }
    std::uint64_t Revision() const { return revision; }

    TextureFilter filter = TextureFilter::Smooth;

private:
    PictureHeader Header() const;

    std::uint64_t id;
    std::uint64_t revision = 0;
    std::string path;
    Pixels pixels;
    mutable std::optional<PictureHeader> fileHeader;
    // Its file could not be decoded, which has been logged.
    mutable bool isDamaged = false;
    mutable std::optional<Rect> opaqueCore;
};

}  // namespace Engine
