#pragma once

#include "Engine/Engine.h"

// Sits between the camera and the objects that carry it, and lets the view catch up smoothly when one of them jumps.
class CameraGlide : public Engine::Component {
public:
    // Puts `carrier` at a world position at once. The view of a camera that it carries follows within `seconds`.
    static void Jump(SceneObject& carrier, Vec3 position, float seconds);
};
