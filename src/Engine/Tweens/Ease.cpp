/*
 * Turns an easing into a curve function, and a name in data into an easing, through one table. An
 * easing's numeric value is its index in that table, so the rows and the enumeration must change
 * together. Evaluate answers the ends itself and leaves only the times between them to the
 * formulas.
 */
#include "Engine/Tweens/Ease.h"

#include <algorithm>
#include <array>
#include <string_view>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

#include "Engine/Data/Reader.h"

namespace Engine {
namespace {

struct Formula {
    std::string_view name;
    float (*evaluate)(const float&);
};

// The library's own version of this one jumps at the start and in the middle.
float BounceInOut(const float& time) {
    // Each half plays at double speed and half height. They meet at 0.5, where the first reaches 1
    // / 2 and the second starts from (1 + 0) / 2.
    return time < 0.5f ? glm::bounceEaseIn(2 * time) / 2 : (1 + glm::bounceEaseOut(2 * time - 1)) / 2;
}

// In the order of the enumeration.
constexpr std::array Formulas{
    Formula{"Linear", glm::linearInterpolation<float>},
    Formula{"InSine", glm::sineEaseIn<float>},
    Formula{"OutSine", glm::sineEaseOut<float>},
    Formula{"InOutSine", glm::sineEaseInOut<float>},
    Formula{"InQuad", glm::quadraticEaseIn<float>},
    Formula{"OutQuad", glm::quadraticEaseOut<float>},
    Formula{"InOutQuad", glm::quadraticEaseInOut<float>},
    Formula{"InCubic", glm::cubicEaseIn<float>},
    Formula{"OutCubic", glm::cubicEaseOut<float>},
    Formula{"InOutCubic", glm::cubicEaseInOut<float>},
    Formula{"InQuart", glm::quarticEaseIn<float>},
    Formula{"OutQuart", glm::quarticEaseOut<float>},
    Formula{"InOutQuart", glm::quarticEaseInOut<float>},
    Formula{"InQuint", glm::quinticEaseIn<float>},
    Formula{"OutQuint", glm::quinticEaseOut<float>},
    Formula{"InOutQuint", glm::quinticEaseInOut<float>},
    Formula{"InExpo", glm::exponentialEaseIn<float>},
    Formula{"OutExpo", glm::exponentialEaseOut<float>},
    Formula{"InOutExpo", glm::exponentialEaseInOut<float>},
    Formula{"InCirc", glm::circularEaseIn<float>},
    Formula{"OutCirc", glm::circularEaseOut<float>},
    Formula{"InOutCirc", glm::circularEaseInOut<float>},
    Formula{"InElastic", glm::elasticEaseIn<float>},
    Formula{"OutElastic", glm::elasticEaseOut<float>},
    Formula{"InOutElastic", glm::elasticEaseInOut<float>},
    Formula{"InBack", glm::backEaseIn<float>},
    Formula{"OutBack", glm::backEaseOut<float>},
    Formula{"InOutBack", glm::backEaseInOut<float>},
    Formula{"InBounce", glm::bounceEaseIn<float>},
    Formula{"OutBounce", glm::bounceEaseOut<float>},
    Formula{"InOutBounce", BounceInOut},
};
// Catches a missing or surplus row as long as InOutBounce stays last, but not two rows in the
// wrong order.
static_assert(Formulas.size() == static_cast<std::size_t>(Ease::InOutBounce) + 1);

}  // namespace

float Evaluate(Ease ease, float time) {
    // Times outside 0 to 1 are clamped here, since GLM's formulas are defined only within that
    // range.
    if (time <= 0) return 0;
    if (time >= 1) return 1;
    return Formulas[static_cast<std::size_t>(ease)].evaluate(time);
}

void ReadValue(const Reader& reader, Ease& value) {
    // Gathered in table order, so the index found is the easing itself: "OutQuad" is at 5, the
    // value of Ease::OutQuad.
    std::array<std::string_view, Formulas.size()> names;
    std::ranges::transform(Formulas, names.begin(), &Formula::name);
    value = static_cast<Ease>(reader.IndexIn(names));
}

}  // namespace Engine
