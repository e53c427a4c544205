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

// Nothing when the file is damaged. On any thread.
std::optional<Engine::Pixels> DecodePicture(std::string_view bytes, Engine::PixelFormat format);
// Throws when the file cannot be written.
void SavePng(const Engine::Pixels& pixels, const std::string& path);

}  // namespace Platform
