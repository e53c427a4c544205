/*
 * Starts SDL's video and opens a window with an OpenGL ES 3 context, turning failures into a
 * DisplayError. The driver is settled before SDL starts, and the one that SDL took is checked
 * afterwards.
 */
#include "Platform/Graphics/GlWindow.h"

#include <SDL.h>
#include <fmt/core.h>

#include "Platform/QuietTerminal.h"

namespace Platform {
namespace {

constexpr int DepthBits = 24;
constexpr int ChannelBits = 8;

// SDL falls back on these when it finds no display, and the game would run unseen.
bool HasFallenBack() {
    // Asked only after SDL's video has started, when there is a driver to name.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A hint, set by SdlVideo or through the environment variable SDL_VIDEODRIVER, means that the
    // driver was asked for and is no fallback.
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

}  // namespace

SdlVideo::SdlVideo(Kind kind) {
    if (kind == Kind::Offscreen) {
        // SDL reads the hint when its video starts. The override priority lets it win over the
        // environment variable.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Nobody would read the events that SDL makes of signals.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    const QuietTerminal quiet;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw DisplayError(fmt::format("there is no display to open a window on: {}", SDL_GetError()));
    }
    if (HasFallenBack()) {
        // The destructor does not run for a constructor that throws, so the video is shut down
        // here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw DisplayError("there is no display to open a window on");
    }
}

SdlVideo::~SdlVideo() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

GlWindow::GlWindow(const std::string& title, glm::ivec2 size, std::uint32_t sdlFlags)
    : window(nullptr, SDL_DestroyWindow), context(nullptr, SDL_GL_DeleteContext) {
    // SDL uses these attributes when it makes the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, DepthBits);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, ChannelBits);
    }
    window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                  sdlFlags | SDL_WINDOW_OPENGL));
    if (window) context.reset(SDL_GL_CreateContext(window.get()));
    // Catches both failures, since without a window no context is made either.
    if (!context) throw DisplayError(fmt::format("OpenGL ES 3 is not available: {}", SDL_GetError()));
}

}  // namespace Platform
