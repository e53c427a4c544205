#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Engine/Rendering/Pixels.h"

struct SDL_Surface;

namespace Platform {

using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

// Shows SDL the pixels, which must be Rgb or Rgba and outlive the surface.
Surface ViewAsSurface(const Engine::Pixels& pixels);

// A PNG or JPEG file, or nothing when it is damaged in any way: cut short, with a chunk that lies or fails its
// checksum, or past a bound. It reads none but these bytes, takes time and memory in proportion to them and to the
// pixels that the header claims, at most 4096 a side, and writes nothing anywhere. On any thread.
std::optional<Engine::Pixels> DecodePicture(std::string_view bytes, Engine::PixelFormat format);
// Throws when the file cannot be written.
void SavePng(const Engine::Pixels& pixels, const std::string& path);

}  // namespace Platform
