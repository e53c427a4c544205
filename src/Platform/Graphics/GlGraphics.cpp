/*
 * Draws pictures into a window or into an offscreen target that can be read back, and decodes
 * picture files on the calling thread or on others. Drawing goes through Start, which sees to a
 * context when there is no window and makes the shared painter on first use. Decoding needs
 * neither.
 */
#include "Platform/Graphics/GlGraphics.h"

#include <SDL.h>

#include "Platform/Graphics/Painter.h"
#include "Platform/Graphics/PictureFiles.h"
#include "Platform/Graphics/RenderTarget.h"
#include "Platform/Window.h"

using namespace Engine;

#ifdef __SANITIZE_ADDRESS__
// The driver loses a few bytes of its own.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dri.so";
}
#endif

namespace Platform {
namespace {

// One context serves the whole process and is never closed: a driver takes long to load, and leaks when unloaded.
void OpenOffscreenContext() {
    // The order of the members matters: the window needs SDL's video, so that is started first.
    struct HiddenWindow {
        SdlVideo video{SdlVideo::Kind::Offscreen};
        GlWindow window{"", {1, 1}, SDL_WINDOW_HIDDEN};
    };
    static const HiddenWindow* volatile opened = nullptr;
    if (!opened) opened = std::make_unique<HiddenWindow>().release();
}

}  // namespace

struct GlGraphics::Resources {
    const RenderTarget& PaintOffscreen(const Picture& picture) {
        // The target is kept from picture to picture and made anew only when the size changes.
        if (!screen || screen->Size() != picture.size) screen.emplace(picture.size);
        screen->Bind();
        painter.Paint(picture);
        return *screen;
    }

    Painter painter;
    std::optional<RenderTarget> screen;
};

GlGraphics::GlGraphics(std::shared_ptr<Window> window) : window(std::move(window)) {}

GlGraphics::~GlGraphics() {
    for (const Decoding& decoding : decodings) decoding.wait();
}

GlGraphics::Resources& GlGraphics::Start() {
    // The context has to come before the resources, because the Painter's constructor already
    // calls OpenGL.
    if (!window) OpenOffscreenContext();
    if (!resources) resources = std::make_unique<Resources>();
    return *resources;
}

std::optional<Pixels> GlGraphics::Decode(std::string_view bytes, PixelFormat format) {
    return DecodePicture(bytes, format);
}

GlGraphics::Decoding GlGraphics::DecodeOffFrame(std::string bytes, PixelFormat format) {
    // Drops the decodings that have finished, so that the list does not grow with every picture
    // ever decoded. A wait of 0 seconds only asks and does not block.
    std::erase_if(decodings, [](const Decoding& decoding) {
        return decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    // The task owns its bytes and does not touch this object, so it shares no state with the
    // drawing thread.
    auto task = [bytes = std::move(bytes), format] {
        auto pixels = DecodePicture(bytes, format);
        // SDL keeps a thread's error text in storage that it frees only for threads of its own making.
        SDL_TLSCleanup();
        return pixels ? std::make_shared<Pixels>(std::move(*pixels)) : nullptr;
    };
    return decodings.emplace_back(std::async(std::launch::async, std::move(task)));
}

void GlGraphics::Draw(const Picture& picture) {
    if (window) {
        // Paint draws into whatever framebuffer is bound, and after a Capture that need not be the
        // window's.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        Start().painter.Paint(picture, window->GetViewport().origin);
        window->Present();
    } else {
        Start().PaintOffscreen(picture);
        glFinish();
    }
}

Pixels GlGraphics::Capture(const Picture& picture) {
    return Start().PaintOffscreen(picture).Read(PixelFormat::Rgb);
}

Pixels GlGraphics::Resample(const Texture& texture, int width, int height) {
    // Start goes first: the target below needs the context that it provides.
    Painter& painter = Start().painter;
    const RenderTarget target({width, height});
    painter.Blit(texture, target.Size());
    return target.Read(PixelFormat::Rgba);
}

}  // namespace Platform
