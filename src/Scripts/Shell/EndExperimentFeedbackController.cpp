/*
 * Plays the end of an experiment: the arrow is hidden, the camera travels to camPos, and the
 * effect appears on arrival. Both endings share PlayEnd and differ only in the effect they hand to
 * it.
 */
#include "Scripts/Shell/EndExperimentFeedbackController.h"

#include "Engine/Tweens/Tweens.h"

using namespace Engine;

void EndExperimentFeedbackController::Describe(Type<EndExperimentFeedbackController>& type) {
    type.Field("loseVfx", &EndExperimentFeedbackController::loseVfx)
        .Field("winVfx", &EndExperimentFeedbackController::winVfx)
        .Field("mainCam", &EndExperimentFeedbackController::mainCam)
        .Field("camPos", &EndExperimentFeedbackController::camPos)
        .Field("cameraAnimTime", &EndExperimentFeedbackController::cameraAnimTime)
        .Field("arrowForPapers", &EndExperimentFeedbackController::arrowForPapers)
        .Method("PlayPositiveEnd", &EndExperimentFeedbackController::PlayPositiveEnd)
        .Method("PlayNegativeEnd", &EndExperimentFeedbackController::PlayNegativeEnd);
}

void EndExperimentFeedbackController::PlayEnd(const Ref<SceneObject>& effect) {
    arrowForPapers->SetActive(false);
    Tweens::Move(*mainCam, camPos->Position(), cameraAnimTime);
    // Both tweens start together and last equally long, so the end of the rotation stands for
    // both. The effect is captured by value because the callback runs after this call has
    // returned.
    Tweens::Rotate(*mainCam, camPos->Rotation(), cameraAnimTime).OnComplete(this, [effect] {
        effect->SetActive(true);
    });
}
