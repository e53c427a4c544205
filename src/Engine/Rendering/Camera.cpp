/*
 * Converts between the world, clip space and screen pixels for a perspective view. The half view
 * at a distance of 1 underlies both the rays through the screen and the projection matrix, so the
 * two directions agree. Enabled cameras stand in a shared roster, whose first member is the main
 * one.
 */
#include "Engine/Rendering/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "Engine/Core/Globals.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/Type.h"
#include "Engine/Rendering/Roster.h"

namespace Engine {

void Camera::Describe(Type<Camera>& type) {
    type.Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearDistance", &Camera::nearDistance)
        .Field("farDistance", &Camera::farDistance)
        .Field("backgroundColor", &Camera::backgroundColor);
}

Ref<Camera> Camera::Main() {
    const auto& cameras = Roster<Camera>::Members();
    return cameras.empty() ? nullptr : cameras.front();
}

void Camera::OnEnable() {
    Roster<Camera>::Add(this);
}

void Camera::OnDisable() {
    Roster<Camera>::Remove(this);
}

Vec2 Camera::HalfView() const {
    // On a screen of 1000 by 500, 36 degrees give about 0.325 across and 0.162 up.
    return std::tan(glm::radians(fieldOfView) / 2) * Screen::Size() / Screen::Size().x;
}

Ray Camera::RayThrough(Vec2 screenPoint) const {
    const Vec3 ahead((ScreenToViewport(screenPoint) * 2.f - 1.f) * HalfView(), 1);
    return {GetTransform().Position(), GetTransform().Rotation() * glm::normalize(ahead)};
}

Vec3 Camera::WorldToScreen(Vec3 worldPoint) const {
    const Vec4 clip = WorldToClip() * Vec4(worldPoint, 1);
    // A point level with the camera would mean a division by zero.
    if (clip.w == 0) return Vec3(0);
    return {(Vec2(clip) / clip.w + 1.f) / 2.f * Screen::Size(), clip.w};
}

Vec2 Camera::ScreenToViewport(Vec2 screenPoint) const {
    return screenPoint / Screen::Size();
}

Mat4 Camera::WorldToClip() const {
    // The frustum is given by its edges on the near plane, hence the scaling.
    const Vec2 half = HalfView() * nearDistance;
    Mat4 projection = glm::frustumRH_NO(-half.x, half.x, -half.y, half.y, nearDistance, farDistance);
    projection[2] = -projection[2];  // the camera looks along +z
    const Mat4 turn = glm::mat4_cast(glm::conjugate(GetTransform().Rotation()));
    // Moves the camera to the origin first and then undoes its rotation.
    return projection * glm::translate(turn, -GetTransform().Position());
}

float Camera::GroundDistanceTo(Vec3 worldPoint) const {
    // The sum keeps a heading also for a camera that looks straight down.
    const Vec3 heading = GetTransform().Rotation() * Vec3(0, 1, 1);
    const Vec3 offset = worldPoint - GetTransform().Position();
    // The heading is not of unit length: tilted 45 degrees down, its level part measures 1.41.
    // Compare only results from the same camera.
    return offset.x * heading.x + offset.z * heading.z;
}

}  // namespace Engine
