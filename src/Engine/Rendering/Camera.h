#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Shapes.h"

namespace Engine {

// Sees the world in perspective, along its object's +z. Screen points are pixels from the bottom left; viewport
// points run from 0 to 1.
class Camera final : public Component {
public:
    static void Describe(Type<Camera>& type);

    // Of those that are enabled, the one enabled first.
    static Ref<Camera> Main();

    Ray RayThrough(Vec2 screenPoint) const;
    // Its z is the distance in front of the camera.
    Vec3 WorldToScreen(Vec3 worldPoint) const;
    Vec2 ScreenToViewport(Vec2 screenPoint) const;
    Mat4 WorldToClip() const;
    // How far ahead a point lies, whatever its height.
    float GroundDistanceTo(Vec3 worldPoint) const;

    // In degrees from left to right, so that every shape of screen shows the same width of the world.
    float fieldOfView = 36;
    float nearDistance = 1;
    float farDistance = 200;
    Color backgroundColor = Black;

private:
    void OnEnable() override;
    void OnDisable() override;

    // Half the width and height of the view at a distance of 1.
    Vec2 HalfView() const;
};

}  // namespace Engine
