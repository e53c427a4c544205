#pragma once

#include "Engine/Engine.h"

// Sits between the camera and the objects that carry it, and lets the view catch up smoothly when one of them jumps.
class CameraGlide : public Engine::Component {
public:
    // For a carrier that has just moved by `jump`: the view stays where it was, and follows within `seconds`.
    static void CatchUp(const SceneObject& carrier, Vec3 jump, float seconds);
};
