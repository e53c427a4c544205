/*
 * Moves an object about the local position it had when Animate was called, frame by frame and
 * without tweens. Animate works out the speeds and limits; OnFrame then runs Sine at once, or
 * Normal as soon as WaitForDelay has set `started`.
 */
#include "Scripts/Utils/CustomTweens/Animations/FloatObject.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace Engine;

namespace {

// Steps one axis and turns it round at a limit, `rising` holding the direction between frames.
// With origin 0 and reach 10, a rising 9.5 stepped by 1 returns 10.5 and falls from then on; the
// overshoot is kept.
float Bounce(float position, float step, float origin, float reach, bool& rising) {
    position += rising ? step : -step;
    if (position >= origin + reach) {
        rising = false;
    } else if (position <= origin - reach) {
        rising = true;
    }
    return position;
}

}  // namespace

void FloatObject::Describe(Type<FloatObject>& type) {
    type.Field("duration", &FloatObject::duration)
        .Field("delay", &FloatObject::delay)
        .Field("delta", &FloatObject::delta)
        .Field("bidirectional", &FloatObject::bidirectional)
        .Field("useSine", &FloatObject::useSine)
        .Field("startOnAwake", &FloatObject::startOnAwake)
        .Field("isAnimating", &FloatObject::isAnimating)
        .Method("Animate", &FloatObject::Animate);
}

void FloatObject::Animate() {
    if (duration <= 0) return;
    timePassed = 0;
    // The speeds come from `delta` before it is halved: 20 over 2 seconds gives 10, while a
    // bidirectional limit then lies 10 to each side.
    speedX = delta.x / duration;
    speedY = delta.y / duration;
    if (bidirectional) delta /= 2;
    origX = GetTransform().LocalPosition().x;
    origY = GetTransform().LocalPosition().y;
    goingUp = delta.y > 0;
    goingRight = delta.x > 0;
    StartRoutine(WaitForDelay());
    isAnimating = true;
}

void FloatObject::OnStart() {
    if (startOnAwake) Animate();
}

void FloatObject::OnFrame() {
    if (!isAnimating || duration <= 0) return;
    if (useSine) {
        Sine();
    } else if (started) {
        Normal();
    }
}

Routine FloatObject::WaitForDelay() {
    co_await Seconds(delay);
    started = true;
}

void FloatObject::Sine() {
    timePassed += Time::Delta();
    // Half a sine wave takes `duration`: with 2 seconds the swing is 1 after 1 second, 0 after 2
    // and -1 after 3.
    const float swing = std::sin(timePassed * std::numbers::pi_v<float> / duration);
    GetTransform().SetLocalPosition(Vec3(Vec2(origX, origY) + delta * swing, 0));
}

void FloatObject::Normal() {
    // The frame time counts twice, so the bounce is slower the higher the frame rate.
    const float time = Time::Delta() * std::clamp(Time::Delta(), 0.f, 1.f);
    Vec3 position = GetTransform().LocalPosition();
    position.x = Bounce(position.x, speedX * time, origX, delta.x, goingRight);
    position.y = Bounce(position.y, speedY * time, origY, delta.y, goingUp);
    GetTransform().SetLocalPosition(position);
}
