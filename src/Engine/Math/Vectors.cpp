#include "Engine/Math/Vectors.h"

#include <algorithm>
#include <cmath>

namespace Engine {

Quat FromEuler(Vec3 degrees) {
    const Vec3 angles = glm::radians(degrees);
    return glm::angleAxis(angles.y, Vec3(0, 1, 0)) * glm::angleAxis(angles.x, Vec3(1, 0, 0)) *
           glm::angleAxis(angles.z, Vec3(0, 0, 1));
}

Vec3 ToEuler(Quat rotation) {
    // Pitched this close to straight up or down, y and z turn about the same axis and y takes it all.
    constexpr double GimbalLock = 0.9999999;
    // Rounding noise must not turn 0 into 360, nor 89.5 into 89.49999.
    constexpr double StepsPerDegree = 1e4;

    const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const double sinX = std::clamp(-axes[2].y, -1.0, 1.0);
    const glm::dvec3 angles =
        std::abs(sinX) < GimbalLock
            ? glm::dvec3(std::asin(sinX), std::atan2(axes[2].x, axes[2].z), std::atan2(axes[0].y, axes[1].y))
            : glm::dvec3(std::asin(sinX), std::atan2(-axes[0].z, axes[0].x), 0);
    return Vec3(glm::mod(glm::round(glm::degrees(angles) * StepsPerDegree) / StepsPerDegree, 360.0));
}

Quat RotationFacing(Vec3 forward) {
    const float pitch = std::atan2(-forward.y, std::hypot(forward.x, forward.z));
    return FromEuler(glm::degrees(Vec3(pitch, std::atan2(forward.x, forward.z), 0)));
}

}  // namespace Engine
