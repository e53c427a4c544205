#pragma once

#include <functional>
#include <list>
#include <memory>

#include "Engine/Engine.h"
#include "OrvikUtils/Events/TypedEvents.h"

namespace Orvik::Imagine {

// Captures the whole screen at the end of the frame.
class Screenshot final : public Engine::Component {
public:
    using Callback = std::function<void(const std::shared_ptr<Engine::Texture>&)>;

    static void Describe(Engine::Type<Screenshot>& type);

    void TakeScreenshot() { StartRoutine(Capture()); }
    // The callback hears the next capture, and no other.
    void TakeScreenshot(Callback callback);

    // Whoever keeps the texture beyond the event then holds one without pixels.
    bool destroyAfterInvoking = true;
    Events::TextureEvent onScreenshotTaken;

private:
    Routine Capture();

    // Each owns the listener of one callback.
    std::list<Engine::Tracked> oneShots;
};

}  // namespace Orvik::Imagine
