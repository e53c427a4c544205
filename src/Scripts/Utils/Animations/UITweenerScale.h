#pragma once

#include "Scripts/Utils/Animations/UITweener.h"

// Holds an object at another scale, and brings it to the one the scene gave it.
class UITweenerScale : public TimedUITweener {
public:
    static void Describe(Engine::Type<UITweenerScale>& type);

    void PlayAnimation() override;

    Vec3 initialScale{1};

private:
    void OnCreate() override;

    Vec3 finalScale{1};
};
