/*
 * Waits for the end of the frame, captures the screen into a texture and raises an event with it.
 * A callback is served by a listener on that same event, which removes itself when it is called.
 */
#include "OrvikUtils/Imagine/Screenshot.h"

#include "Engine/Rendering/Stage.h"
#include "Engine/Rendering/Texture.h"

using namespace Engine;

namespace Orvik::Imagine {

void Screenshot::Describe(Type<Screenshot>& type) {
    type.Field("destroyAfterInvoking", &Screenshot::destroyAfterInvoking)
        .Field("onScreenshotTaken", &Screenshot::onScreenshotTaken)
        .Method("TakeScreenshot", static_cast<void (Screenshot::*)()>(&Screenshot::TakeScreenshot));
}

void Screenshot::TakeScreenshot(Callback callback) {
    // A list keeps the address and iterator of an element valid while others come and go; the
    // listener is registered under that address.
    const auto owner = oneShots.emplace(oneShots.end());
    onScreenshotTaken.AddListener(
        &*owner, [this, owner, callback = std::move(callback)](const std::shared_ptr<Texture>& texture) {
            onScreenshotTaken.RemoveListeners(&*owner);
            oneShots.erase(owner);
            if (callback) callback(texture);
        });
    TakeScreenshot();
}

Routine Screenshot::Capture() {
    co_await EndOfFrame();
    const auto texture = std::make_shared<Texture>(Stage::CaptureScreen());
    onScreenshotTaken.Raise(texture);
    if (destroyAfterInvoking) texture->EditPixels() = {};
}

}  // namespace Orvik::Imagine
