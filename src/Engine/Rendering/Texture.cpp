/*
 * Loads, decodes and edits textures of two sorts: those with a path, whose file is read on demand,
 * and those that hold their pixels in memory. IsFromContent tells them apart, and the size and
 * pixel queries branch on it. What is learnt from a file, namely its header, its opaque core and
 * whether it is damaged, is cached in mutable fields, so const calls can change them. EditPixels
 * turns the first sort into the second for good.
 */
#include "Engine/Rendering/Texture.h"

#include <limits>

#include "Engine/Core/Errors.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"
#include "Engine/Ports/Graphics.h"

namespace Engine {
namespace {

std::uint64_t NextId() {
    static std::uint64_t last = 0;
    return ++last;
}

std::optional<Pixels> DecodeChecked(std::string_view bytes) {
    const auto header = PictureHeader::Read(bytes);
    if (!header) return {};
    return Port<Graphics>().Decode(bytes, header->isOpaque ? PixelFormat::Rgb : PixelFormat::Rgba);
}

// Measures how deep pixels that are not fully opaque reach in from the nearest edge, and gives up
// past an eighth of the shorter side. In a 400 x 200 picture the limit is 25; a rim of 10 gives an
// inset of 10 / 400 + 0.025 = 0.05 across and 10 / 200 + 0.025 = 0.075 down, so the core measures
// 0.9 x 0.85.
std::optional<Rect> FindOpaqueCore(const Pixels& pixels) {
    // Filtering spreads the rim inward.
    constexpr float FilterReach = 0.025f;
    if (pixels.format != PixelFormat::Rgba) return {};
    const int widestRim = std::min(pixels.width, pixels.height) / 8;
    int rim = 0;
    for (int y = 0; y < pixels.height; ++y) {
        for (int x = 0; x < pixels.width; ++x) {
            if (pixels.At(x, y)[3] == std::numeric_limits<std::uint8_t>::max()) continue;
            // Counted from 1: a pixel in the outermost row or column makes a rim of 1.
            rim = std::max(rim, std::min({x + 1, y + 1, pixels.width - x, pixels.height - y}));
            if (rim > widestRim) return {};
        }
    }
    const Vec2 inset = static_cast<float>(rim) / Vec2(pixels.width, pixels.height) + FilterReach;
    return Rect{inset, 1.f - 2.f * inset};
}

}  // namespace

std::shared_ptr<Texture> Texture::Load(AssetLibrary& assets, const std::string& name) {
    auto texture = std::make_shared<Texture>();
    texture->path = Files.PathOf(name);
    if (!assets.Files().Exists(texture->path)) {
        assets.LogMissingFile(texture->path, "it is drawn as nothing");
        return std::make_shared<Texture>(Pixels(1, 1));
    }
    return texture;
}

std::shared_ptr<Texture> Texture::Decode(std::string_view bytes) {
    auto decoded = DecodeChecked(bytes);
    return decoded ? std::make_shared<Texture>(std::move(*decoded)) : nullptr;
}

TextureDecoding Texture::DecodeOffFrame(std::string bytes) {
    const auto header = PictureHeader::Read(bytes);
    if (!header) {
        std::promise<std::shared_ptr<Pixels>> refused;
        refused.set_value(nullptr);
        // An already fulfilled future, so the caller sees a finished decoding whose result is
        // null.
        return TextureDecoding(refused.get_future().share());
    }
    return TextureDecoding(
        Port<Graphics>().DecodeOffFrame(std::move(bytes), header->isOpaque ? PixelFormat::Rgb : PixelFormat::Rgba));
}

bool TextureDecoding::IsDone() const {
    return pixels.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

Wait TextureDecoding::ToWait() const {
    // The condition holds a plain pointer to this decoding, which must therefore outlive the wait.
    return Wait([this] { return IsDone(); });
}

std::shared_ptr<Texture> TextureDecoding::Result() {
    if (!IsDone()) throw std::logic_error("the picture is still being decoded");
    const std::shared_ptr<Pixels>& decoded = pixels.get();
    if (!decoded) return nullptr;
    // Taken, not copied: a large picture is tens of megabytes.
    if (!taken) taken = std::make_shared<Texture>(std::move(*decoded));
    return taken;
}

Texture::Texture(Pixels pixels) : id(NextId()), pixels(std::move(pixels)) {}

PictureHeader Texture::Header() const {
    if (!IsFromContent()) return {pixels.width, pixels.height, pixels.format == PixelFormat::Rgb};
    if (!fileHeader) {
        // Set first, so that a file that cannot be read is reported once and not in every frame.
        fileHeader = PictureHeader{1, 1, false};
        fileHeader = PictureHeader::Read(Assets().Files().Read(path)).value_or(*fileHeader);
    }
    return *fileHeader;
}

Pixels Texture::ReadPixels() const {
    if (!IsFromContent()) return pixels;
    if (isDamaged) return {1, 1};
    if (Assets().Files().Exists(path)) {
        if (auto decoded = DecodeChecked(Assets().Files().Read(path))) {
            opaqueCore = FindOpaqueCore(*decoded);
            return std::move(*decoded);
        }
    }
    // Once: it is read again whenever its texture goes up again, with mipmaps or after it has not been drawn a while.
    isDamaged = true;
    Log::Error("{}: expected a whole PNG picture of at most {} pixels a side, so it is drawn as nothing", path,
               PictureHeader::MaxSide);
    return {1, 1};
}

Pixels& Texture::EditPixels() {
    if (IsFromContent()) {
        // Read while the path is still set, since ReadPixels would otherwise return the empty held
        // pixels. The core is dropped below because edits may make it wrong.
        pixels = ReadPixels();
        path.clear();
        opaqueCore.reset();
    }
    // Goes up at the call, so a later write through a kept reference leaves the revision as it
    // was.
    ++revision;
    return pixels;
}

std::shared_ptr<Texture> Texture::Resampled(int width, int height) const {
    if (std::min(width, height) < 1 || std::max(width, height) > PictureHeader::MaxSide) {
        throw std::invalid_argument(fmt::format("a texture cannot be {} x {} pixels", width, height));
    }
    return std::make_shared<Texture>(Port<Graphics>().Resample(*this, width, height));
}

}  // namespace Engine
