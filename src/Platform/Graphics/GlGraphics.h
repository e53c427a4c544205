#pragma once

#include <memory>
#include <vector>

#include "Engine/Ports/Graphics.h"

namespace Platform {

class Window;

// The graphics port on OpenGL ES 3.
class GlGraphics final : public Engine::Graphics {
public:
    // Without a window it needs no display, starts OpenGL only when something is drawn, and waits for each picture
    // to be finished.
    explicit GlGraphics(std::shared_ptr<Window> window = nullptr);
    ~GlGraphics() override;

    std::optional<Engine::Pixels> Decode(std::string_view bytes, Engine::PixelFormat format) override;
    Decoding DecodeOffFrame(std::string bytes, Engine::PixelFormat format) override;
    void Draw(const Engine::Picture& picture) override;
    Engine::Pixels Capture(const Engine::Picture& picture) override;
    Engine::Pixels Resample(const Engine::Texture& texture, int width, int height) override;

private:
    struct Resources;

    Resources& Start();

    std::shared_ptr<Window> window;
    std::unique_ptr<Resources> resources;
    // Those that may still be under way, so that none is left behind when the port goes.
    std::vector<Decoding> decodings;
};

}  // namespace Platform
