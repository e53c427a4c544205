#pragma once

#include "Scripts/Utils/Animations/UITweener.h"

// Scales an object between two sizes. A second play runs alongside the first.
class UITweenerScaleLoop : public LoopingUITweener {
public:
    static void Describe(Engine::Type<UITweenerScaleLoop>& type);

    void PlayAnimation() override;

    Vec3 initialScale{1};
    Vec3 targetScale{1};

private:
    void OnCreate() override { GetTransform().SetLocalScale(initialScale); }
};
