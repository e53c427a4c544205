#pragma once

#include <memory>

namespace Engine {
class Texture;
}

// Both leave the source's filter at Point. When either texture would have no size, or the new one is too large, they
// log an error and answer null.
namespace Orvik::Utils::TextureUtils {

std::shared_ptr<Engine::Texture> Resize(Engine::Texture& source, int newWidth, int newHeight);
// The height is rounded down.
std::shared_ptr<Engine::Texture> ResizeWidthKeepingAspect(Engine::Texture& source, int targetWidth);

}  // namespace Orvik::Utils::TextureUtils
