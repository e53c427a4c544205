/*
 * Drives a canvas group's alpha frame by frame for as long as the fade lasts, whichever way it
 * goes.
 */
#include "Scripts/UIManager/CurveFade.h"

#include "Engine/Ui/CanvasGroup.h"

using namespace Engine;

Routine CurveFade(Ref<CanvasGroup> group, Curve curve, float seconds, bool fadeIn) {
    const float start = group->alpha;
    for (float elapsed = 0; elapsed < seconds;) {
        elapsed += Time::Delta();
        const float share = elapsed / seconds;
        group->alpha = fadeIn ? curve.Evaluate(share) : curve.Evaluate(1 - share) * start;
        co_await NextFrame();
    }
    // The last step can overshoot the duration, and a zero duration skips the loop, so the end
    // value is set outright.
    group->alpha = fadeIn ? 1.f : 0.f;
}
