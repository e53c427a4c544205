#pragma once

namespace Engine {

class Reader;

// How a tween's progress follows its time. Content names these as they are spelled here.
// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

// Of a tween that is given no other.
inline constexpr Ease DefaultEase = Ease::OutQuad;

// Exactly 0 and 1 at the ends of the time; between them the result may overshoot.
float Evaluate(Ease ease, float time);

void ReadValue(const Reader& reader, Ease& value);

}  // namespace Engine
