#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <stdexcept>
#include <string>

struct SDL_Window;

namespace Platform {

// There is no display, or it cannot do OpenGL ES 3.
struct DisplayError : std::runtime_error {
    using runtime_error::runtime_error;
};

// Keeps SDL's video running. Both classes throw a DisplayError when they cannot be made.
class SdlVideo {
public:
    enum class Kind { Display, Offscreen };

    explicit SdlVideo(Kind kind);
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;
    ~SdlVideo();
};

// A window whose OpenGL ES 3 context is the current one. It needs an SdlVideo.
class GlWindow {
public:
    GlWindow(const std::string& title, glm::ivec2 size, std::uint32_t sdlFlags);

    SDL_Window* Handle() const { return window.get(); }

private:
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
};

}  // namespace Platform
