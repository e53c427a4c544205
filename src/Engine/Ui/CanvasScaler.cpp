#include "Engine/Ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "Engine/Data/Type.h"

namespace Engine {

void CanvasScaler::Describe(Type<CanvasScaler>& type) {
    type.Field("referenceResolution", &CanvasScaler::referenceResolution).Field("match", &CanvasScaler::match);
}

float CanvasScaler::ScaleFor(Vec2 screenSize) const {
    const Vec2 ratio = screenSize / glm::max(referenceResolution, Vec2(1));
    if (!match) return std::min(ratio.x, ratio.y);
    // A geometric mean, so that half as wide and twice as tall come out even.
    const float share = std::clamp(*match, 0.f, 1.f);
    return std::pow(ratio.x, 1 - share) * std::pow(ratio.y, share);
}

}  // namespace Engine
