#pragma once

#include "Engine/Engine.h"

namespace Orvik::Gestures {

class PinchGestureDetector;

using PinchGestureDetectorEvent = Event<Ref<PinchGestureDetector>>;

// Reports a pinch in every frame in which exactly two fingers touch the screen.
class PinchGestureDetector final : public Engine::Component {
public:
    static void Describe(Engine::Type<PinchGestureDetector>& type);

    // How many pixels closer the fingers have come in this frame; negative while they spread.
    float PinchingDelta() const { return pinchingDelta; }

    PinchGestureDetectorEvent onPinching;

private:
    void OnStart() override;
    void OnFrame() override;

    float pinchingDelta = 0;
};

}  // namespace Orvik::Gestures
