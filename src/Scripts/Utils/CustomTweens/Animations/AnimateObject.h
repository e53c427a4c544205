#pragma once

#include "Engine/Engine.h"
#include "Engine/Tweens/Tween.h"
#include "Scripts/Utils/CustomTweens/Animations/AnimationCompleteEvent.h"

// One ready-made motion of a panel, which starts by itself or on request and reports its end.
class AnimateObject : public Engine::Component {
public:
    static void Describe(Engine::Type<AnimateObject>& type);

    virtual void Animate() = 0;

    bool startOnAwake = false;
    // An endless motion never reports an end.
    bool loop = false;
    Engine::Ease easing = Engine::Ease::Linear;
    float duration = 0;
    float delay = 0;
    AnimationCompleteEvent OnAnimationCompleteEvent;

protected:
    void OnStart() override;
    virtual void AnimationComplete();

    // Gives the motion the loop setting and the completion step.
    Engine::Tween Play(const Engine::Tween& motion);
    // Also the ease and the delay.
    Engine::Tween PlayEased(const Engine::Tween& motion);
};
