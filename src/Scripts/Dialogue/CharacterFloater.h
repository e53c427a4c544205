#pragma once

#include "Engine/Engine.h"

// Lets a character's picture dip and rise for as long as it exists.
class CharacterFloater : public Engine::Component {
public:
    static void Describe(Engine::Type<CharacterFloater>& type);

    void Animate();

    // One dip takes this long divided by 0.3. At 0 the picture stays still.
    float duration = 0;
    // Its y is the depth of the dip; x is not used.
    Vec2 delta{0};

private:
    void OnFrame() override;

    float origX = 0;
    float origY = 0;
    float timePassed = 0;
    bool isAnimating = false;
};
