#pragma once

#include "Scripts/Utils/Animations/UITweener.h"

// Holds a rectangle away from where the scene put it, and slides it there and away again.
class UITweenerPosition : public TimedUITweener {
public:
    static void Describe(Engine::Type<UITweenerPosition>& type);

    void PlayAnimation() override;
    // From wherever it is.
    void PlayBackwardsAnimation();
    void SetInFinalPosition();

    Vec2 deltaStartPosition{0};

private:
    void OnCreate() override { TakePlacement(); }
    void TakePlacement();
    void Halt();
    void SlideTo(Vec3 position);

    Ref<Engine::RectTransform> rt;
    Vec3 finalPosition{0};
    Vec3 startPosition{0};
};
