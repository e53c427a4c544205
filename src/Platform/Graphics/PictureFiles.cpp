#include "Platform/Graphics/PictureFiles.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <limits>
#include <stdexcept>

using namespace Engine;

namespace Platform {
namespace {

Uint32 SdlFormat(PixelFormat format) {
    return format == PixelFormat::Rgb ? SDL_PIXELFORMAT_RGB24 : SDL_PIXELFORMAT_RGBA32;
}

}  // namespace

Surface ViewAsSurface(const Pixels& pixels) {
    // SDL has no read-only surface.
    auto* bytes = const_cast<std::uint8_t*>(pixels.bytes.data());
    return {SDL_CreateRGBSurfaceWithFormatFrom(bytes, pixels.width, pixels.height, 0,
                                               static_cast<int>(pixels.RowBytes()), SdlFormat(pixels.format)),
            SDL_FreeSurface};
}

std::optional<Pixels> DecodePicture(std::string_view bytes, PixelFormat format) {
    // Once, before two threads can ask for it: the library sets its decoders up on first use, and not safely.
    static const int decoders = IMG_Init(IMG_INIT_JPG | IMG_INIT_PNG);
    (void)decoders;
    if (bytes.size() > std::numeric_limits<int>::max()) return {};
    Surface surface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1), SDL_FreeSurface);
    if (surface && surface->format->format != SdlFormat(format)) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SdlFormat(format), 0));
    }
    if (!surface) return {};
    Pixels pixels(surface->w, surface->h, format);
    const auto* row = static_cast<const std::uint8_t*>(surface->pixels);
    for (int y = 0; y < pixels.height; ++y, row += surface->pitch) std::copy_n(row, pixels.RowBytes(), pixels.At(0, y));
    return pixels;
}

void SavePng(const Pixels& pixels, const std::string& path) {
    if (IMG_SavePNG(ViewAsSurface(pixels).get(), path.c_str()) != 0) {
        throw std::runtime_error(fmt::format("cannot write {}: {}", path, SDL_GetError()));
    }
}

}  // namespace Platform
