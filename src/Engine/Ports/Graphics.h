#pragma once

#include <future>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Engine/Rendering/Pixels.h"

namespace Engine {

class Texture;
struct Picture;

// The picture codecs and the graphics processor.
class Graphics {
public:
    virtual ~Graphics() = default;

    // Of null pixels when the file is damaged.
    using Decoding = std::shared_future<std::shared_ptr<Pixels>>;

    // A PNG or JPEG file as Rgb or Rgba; nothing when it is damaged.
    virtual std::optional<Pixels> Decode(std::string_view bytes, PixelFormat format) = 0;
    // The same on a thread of the port's own, so that a large picture holds up no frame. Dropping the answer does not
    // wait for it; the port waits for what is under way only when it is destroyed.
    virtual Decoding DecodeOffFrame(std::string bytes, PixelFormat format) = 0;

    // Puts the picture on the screen.
    virtual void Draw(const Picture& picture) = 0;
    // Draws it into a render target instead, and reads that back as Rgb.
    virtual Pixels Capture(const Picture& picture) = 0;
    // Stretches the texture over a render target of that size, and reads that back as Rgba.
    virtual Pixels Resample(const Texture& texture, int width, int height) = 0;
};

}  // namespace Engine
