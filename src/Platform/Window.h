#pragma once

#include <optional>
#include <string>

#include "Engine/Math/Vectors.h"
#include "Engine/Rendering/Pixels.h"
#include "Platform/Graphics/GlWindow.h"
#include "Platform/Viewport.h"

union SDL_Event;

namespace Platform {

// The game's window, and the player's input on its way to the current world.
class Window {
public:
    // What has happened since the last look, besides input.
    struct News {
        // The window was closed, or the process got SIGINT, SIGTERM or SIGHUP.
        bool isClosing = false;
        // The system may end the process without another word.
        bool wentToBackground = false;
    };

    // Without a size it opens in portrait, to fit the display. Throws a DisplayError.
    Window(const std::string& title, std::optional<glm::ivec2> size, bool fullscreen);

    void SetIcon(const Engine::Pixels& icon);
    Viewport GetViewport() const { return Viewport::Within(SizeInPixels()); }
    // Neither minimized nor in the background.
    bool IsVisible() const;

    // While the window is not visible, this first sleeps until something happens.
    News HandleEvents();
    void Present();

private:
    glm::ivec2 SizeInPixels() const;
    // From shares of the window, counted from its top left.
    Engine::Vec2 ToScreen(Engine::Vec2 shares) const;
    Engine::Vec2 MouseToScreen(int x, int y) const;
    void PassOnInput(const SDL_Event& event) const;

    SdlVideo video{SdlVideo::Kind::Display};
    GlWindow window;
    bool isInBackground = false;
};

}  // namespace Platform
