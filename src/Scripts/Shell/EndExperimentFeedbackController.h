#pragma once

#include "Engine/Engine.h"

// Moves the camera to a set view, and then shows an effect for success or for failure.
class EndExperimentFeedbackController : public Engine::Component {
public:
    static void Describe(Engine::Type<EndExperimentFeedbackController>& type);

    void PlayPositiveEnd() { PlayEnd(winVfx); }
    void PlayNegativeEnd() { PlayEnd(loseVfx); }
    float GetCameraAnimTime() const { return cameraAnimTime; }

    Ref<SceneObject> loseVfx;
    Ref<SceneObject> winVfx;
    Ref<Engine::Transform> mainCam;
    Ref<Engine::Transform> camPos;
    float cameraAnimTime = 2;
    Ref<SceneObject> arrowForPapers;

private:
    void PlayEnd(const Ref<SceneObject>& effect);
};
