#pragma once

#include "Engine/Engine.h"

class CameraGlide;
class UIFade;

// The camera moves and black fades that outcome sequences are made of.
class CameraMovementController : public Engine::Component {
public:
    static void Describe(Engine::Type<CameraMovementController>& type);

    Routine MoveToPosition(Vec3 position, float duration);
    Routine FocusOnSingle(Ref<Engine::Transform> target, float duration);
    // In is to black.
    Routine FadeIn(float duration) { return Fade(true, duration); }
    Routine FadeOut(float duration) { return Fade(false, duration); }
    Vec3 GetCurrentPosition() const { return cameraMover->Position(); }

    Ref<UIFade> blackPanelFade;
    Vec3 offset{0};
    Ref<CameraGlide> virtualCam;
    Ref<Engine::Transform> cameraMover;

protected:
    void OnCreate() override;

private:
    Routine Fade(bool toBlack, float duration);
};
