#pragma once

#include "Engine/Engine.h"

// Chooses once whether the canvas scaler beside it matches the screen's width or its height, so that the whole layout
// is in view.
class CanvasScalerAdapter : public Engine::Component {
public:
    static void Describe(Engine::Type<CanvasScalerAdapter>& type);

    // The layout covers the screen instead.
    bool useInverseLogic = false;

private:
    void OnCreate() override;
};
