#pragma once

#include "Engine/Engine.h"
#include "Engine/Tweens/Tween.h"

// What the placement tweeners share: one eased animation, played at the start step or on request.
class UITweener : public Engine::Component {
public:
    static constexpr float DefaultSeconds = 0.8f;

    static void Describe(Engine::Type<UITweener>& type);

    virtual void PlayAnimation() = 0;

    bool playOnAwake = false;
    Engine::Ease ease = Engine::Ease::OutSine;

protected:
    struct Looping {
        float initialDelay;
        bool loop;
        int loopCount;
        float loopDelay;
    };

    // A pass is the initial delay, the motion and the loop delay; every second pass runs backwards.
    Engine::Tween PlayLoop(const Engine::Tween& motion, const Looping& looping);

private:
    void OnStart() override;
};

// A placement tweener that moves or scales.
class TimedUITweener : public UITweener {
public:
    static void Describe(Engine::Type<TimedUITweener>& type);

    float animationTimeInSeconds = DefaultSeconds;
    float initialDelayInSeconds = 0;
};

// One that can also play back and forth.
class LoopingUITweener : public TimedUITweener {
public:
    static void Describe(Engine::Type<LoopingUITweener>& type);

    bool loop = false;
    // Passes in all: 0 counts as 1, and -1 is endless.
    int loopCount = 0;
    float loopDelayInSeconds = 0;

protected:
    Engine::Tween Play(const Engine::Tween& motion);
};
