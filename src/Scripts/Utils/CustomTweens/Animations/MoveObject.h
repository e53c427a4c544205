#pragma once

#include "Scripts/Utils/CustomTweens/Animations/AnimateObject.h"

// Moves the object from another point to its place, or from its place to that point.
class MoveObject : public AnimateObject {
public:
    static void Describe(Engine::Type<MoveObject>& type);

    void Animate() override;

    // The other point, scaled with the screen.
    float deltaX = 0;
    float deltaY = 0;
    bool isFrom = true;
    // Whether that point counts from the object or from the world's origin.
    bool relative = true;
};
