#include "Platform/Window.h"

#include <SDL.h>

#include "Engine/Core/World.h"
#include "Engine/Input/Input.h"
#include "Engine/Ports/Clock.h"
#include "Platform/Graphics/PictureFiles.h"
#include "Platform/Signals.h"

using namespace Engine;

namespace Platform {
namespace {

constexpr glm::ivec2 LeastSize{180, 240};
// Not every system ends a wait for events when a signal comes.
constexpr int LongestSleepMilliseconds = 250;

glm::ivec2 SizeToFitDisplay() {
    // What is left is for the title bar, and for looking like a window.
    constexpr float ShareOfDisplay = 0.9f;
    constexpr Vec2 Portrait{9, 16};
    SDL_Rect usable{0, 0, 1280, 960};
    SDL_GetDisplayUsableBounds(0, &usable);
    const Vec2 room = Vec2(usable.w, usable.h) * ShareOfDisplay / Portrait;
    return Portrait * std::floor(std::min(room.x, room.y));
}

// Where no window manager stretches a full-screen window, it keeps the size it was made with.
glm::ivec2 SizeOfDisplay() {
    SDL_Rect bounds{};
    return SDL_GetDisplayBounds(0, &bounds) == 0 ? glm::ivec2(bounds.w, bounds.h) : SizeToFitDisplay();
}

// Events are polled once a frame, so a slow frame gathers taps of different moments: each keeps its own.
std::optional<std::int64_t> MillisecondsOf(const SDL_Event& event) {
    // Older than any frame: a stamp from another clock, or none.
    constexpr Uint32 MostMillisecondsAgo = 10'000;
    const Uint32 age = SDL_GetTicks() - event.common.timestamp;
    if (event.common.timestamp == 0 || age > MostMillisecondsAgo) return {};
    return Port<Clock>().Milliseconds() - age;
}

}  // namespace

Window::Window(const std::string& title, std::optional<glm::ivec2> size, bool fullscreen)
    : window(title, fullscreen ? SizeOfDisplay() : size.value_or(SizeToFitDisplay()),
             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0)) {
    SDL_SetWindowMinimumSize(window.Handle(), LeastSize.x, LeastSize.y);
    SDL_GL_SetSwapInterval(1);
    // The engine makes a pointer of the first finger itself.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
}

void Window::SetIcon(const Pixels& icon) {
    SDL_SetWindowIcon(window.Handle(), ViewAsSurface(icon).get());
}

bool Window::IsVisible() const {
    return !isInBackground && (SDL_GetWindowFlags(window.Handle()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
}

Window::News Window::HandleEvents() {
    if (Input::IsTextWanted() != (SDL_IsTextInputActive() == SDL_TRUE)) {
        (Input::IsTextWanted() ? SDL_StartTextInput : SDL_StopTextInput)();
    }
    if (!IsVisible()) SDL_WaitEventTimeout(nullptr, LongestSleepMilliseconds);

    News news{.isClosing = HasHungUp()};
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        if (event.type == SDL_QUIT || event.type == SDL_APP_TERMINATING) {
            news.isClosing = true;
        } else if (event.type == SDL_APP_WILLENTERBACKGROUND) {
            isInBackground = news.wentToBackground = true;
        } else if (event.type == SDL_APP_DIDENTERFOREGROUND) {
            isInBackground = false;
        } else {
            PassOnInput(event);
        }
    }
    return news;
}

void Window::Present() {
    SDL_GL_SwapWindow(window.Handle());
}

glm::ivec2 Window::SizeInPixels() const {
    glm::ivec2 size(1);
    SDL_GL_GetDrawableSize(window.Handle(), &size.x, &size.y);
    return size;
}

Vec2 Window::ToScreen(Vec2 shares) const {
    return Vec2(shares.x, 1 - shares.y) * Vec2(SizeInPixels()) - Vec2(GetViewport().origin);
}

Vec2 Window::MouseToScreen(int x, int y) const {
    // On a high-density display the mouse counts in larger units than pixels.
    glm::ivec2 size(1);
    SDL_GetWindowSize(window.Handle(), &size.x, &size.y);
    return ToScreen((Vec2(x, y) + 0.5f) / Vec2(glm::max(size, 1)));
}

void Window::PassOnInput(const SDL_Event& event) const {
    using enum InputEvent::Kind;
    const std::optional<std::int64_t> milliseconds = MillisecondsOf(event);
    const auto pushTouch = [&](InputEvent::Kind kind) {
        const SDL_TouchFingerEvent& touch = event.tfinger;
        // A touchpad moves the mouse; its fingers are not on the screen.
        if (SDL_GetTouchDeviceType(touch.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
        Input::Push({.kind = kind,
                     .position = ToScreen({touch.x, touch.y}),
                     .finger = touch.fingerId,
                     .milliseconds = milliseconds});
    };

    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return Input::Push({.kind = event.type == SDL_MOUSEBUTTONDOWN ? MouseDown : MouseUp,
                                .position = MouseToScreen(event.button.x, event.button.y),
                                .milliseconds = milliseconds});
        case SDL_MOUSEMOTION:
            return Input::Push({.kind = MouseMove, .position = MouseToScreen(event.motion.x, event.motion.y)});
        case SDL_MOUSEWHEEL: return Input::Push({.kind = Wheel, .wheel = event.wheel.preciseY});
        case SDL_FINGERDOWN: return pushTouch(TouchDown);
        case SDL_FINGERMOTION: return pushTouch(TouchMove);
        case SDL_FINGERUP: return pushTouch(TouchUp);
        case SDL_TEXTINPUT: return Input::Push({.kind = Text, .text = event.text.text});
        case SDL_KEYDOWN:
            if (const SDL_Keycode key = event.key.keysym.sym; key == SDLK_BACKSPACE) {
                Input::Push({.kind = Backspace});
            } else if (key == SDLK_RETURN || key == SDLK_KP_ENTER) {
                Input::Push({.kind = Enter});
            }
            return;
        default: return;
    }
}

}  // namespace Platform
