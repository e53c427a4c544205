#pragma once

#include "Engine/Tweens/Tweens.h"

// The one way in which a card of the interface shakes.
inline void ShakeCard(Engine::Transform& card) {
    constexpr float Duration = 1;
    constexpr float Degrees = 60;
    constexpr int Vibrato = 6;
    Engine::Tweens::ShakeRotation(card, Duration, Degrees, Vibrato);
}
