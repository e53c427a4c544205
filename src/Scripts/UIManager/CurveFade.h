#pragma once

#include "Engine/Tweens/Curve.h"
#include "Scripts/UIManager/PanelFwd.h"

// Fades a group in from nothing along the curve, or out from its present alpha along the curve read backwards.
Routine CurveFade(Ref<Engine::CanvasGroup> group, Engine::Curve curve, float seconds, bool fadeIn);
