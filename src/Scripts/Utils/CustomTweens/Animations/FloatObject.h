#pragma once

#include "Engine/Engine.h"

// Lets an object drift endlessly about its place, on a sine or bouncing between two limits.
class FloatObject : public Engine::Component {
public:
    static void Describe(Engine::Type<FloatObject>& type);

    void Animate();

    // With 0 or less the object stays still.
    float duration = 0;
    // Only the bounce waits for it.
    float delay = 0;
    Vec2 delta{0};
    // `delta` is the whole way from one side to the other. Each Animate then halves it.
    bool bidirectional = false;
    bool useSine = false;
    bool startOnAwake = false;
    bool isAnimating = false;

protected:
    void OnStart() override;

private:
    void OnFrame() override;
    Routine WaitForDelay();
    void Sine();
    void Normal();

    bool started = false;
    bool goingUp = false;
    bool goingRight = false;
    float speedX = 0;
    float speedY = 0;
    float origX = 0;
    float origY = 0;
    float timePassed = 0;
};
