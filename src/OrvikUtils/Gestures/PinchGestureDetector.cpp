/*
 * Compares the distance between two touches with that of the frame before and disables itself
 * where touch is not supported.
 */
#include "OrvikUtils/Gestures/PinchGestureDetector.h"

#include "Engine/Input/Input.h"

using namespace Engine;

namespace Orvik::Gestures {

void PinchGestureDetector::Describe(Type<PinchGestureDetector>& type) {
    type.Field("onPinching", &PinchGestureDetector::onPinching);
}

void PinchGestureDetector::OnStart() {
    Log::Info("touch supported: {}", Input::IsTouchSupported() ? "True" : "False");
}

void PinchGestureDetector::OnFrame() {
    if (!Input::IsTouchSupported()) return SetEnabled(false);
    pinchingDelta = 0;
    const auto& touches = Input::Touches();
    if (touches.size() != 2) return;
    const Vec2 span = touches[0].position - touches[1].position;
    // A touch was at its position less its movement. Fingers that go from 300 to 280 pixels apart
    // give a delta of 20.
    const Vec2 previousSpan = span - touches[0].movement + touches[1].movement;
    pinchingDelta = glm::length(previousSpan) - glm::length(span);
    // Listeners receive only the detector, so the delta has to be set by now.
    onPinching.Raise(this);
}

}  // namespace Orvik::Gestures
