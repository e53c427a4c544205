#pragma once

#include <vector>

#include "Engine/Ui/Graphic.h"
#include "Scripts/Utils/CustomTweens/Animations/AnimateObject.h"

// Lets a box rise to its place while its graphics fade in, and sink off the screen again.
class FadeInFromBottom : public AnimateObject {
public:
    static void Describe(Engine::Type<FadeInFromBottom>& type);

    // Both first bring back a box that has left.
    void Animate() override;
    void SetInFinalState();

    // Here `deltaY` is the height to sink to, counted from the bottom of the screen.
    void AnimateBackwards();
    void FadeOutAllObjs();

    float deltaY = -100;
    std::vector<Ref<Engine::Graphic>> objectsToFade;

private:
    void OnCreate() override;
    // It starts by itself on creation already.
    void OnStart() override {}

    void SetAlpha(float alpha);
    std::vector<Engine::Tween> FadeTo(float alpha);
    void ComeBack();

    // As Transform keeps it: a rectangle counts from its anchors, so this holds when the screen changes size.
    Vec3 place{0};
    Engine::Tween rise;
    // The tweens that took the box away; empty while it is there.
    std::vector<Engine::Tween> leaving;
};
