/*
 * Offers camera moves and black fades as routines that a sequence can await one after another,
 * each lasting the given duration.
 */
#include "Scripts/Camera/CameraMovementController.h"

#include "Engine/Tweens/Tweens.h"
#include "Scripts/Camera/CameraGlide.h"
#include "Scripts/Utils/CustomTweens/Animations/UIFade.h"

using namespace Engine;

void CameraMovementController::Describe(Type<CameraMovementController>& type) {
    type.Field("blackPanelFade", &CameraMovementController::blackPanelFade)
        .Field("offset", &CameraMovementController::offset);
}

void CameraMovementController::OnCreate() {
    virtualCam = Object().GetInChildren<CameraGlide>();
    cameraMover = &GetTransform();
    if (!blackPanelFade) Log::Warning("BlackPanelFade is not assigned.");
}

Routine CameraMovementController::MoveToPosition(Vec3 position, float duration) {
    Tweens::Move(*cameraMover, position, duration).SetEase(Ease::InOutSine);
    // Waits for the time, not for the tween, so the routine ends on schedule even if another tween
    // call kills the move.
    co_await Seconds(duration);
}

Routine CameraMovementController::FocusOnSingle(Ref<Transform> target, float duration) {
    // Without a target the routine ends at once and the camera stays.
    if (target) co_await MoveToPosition(target->Position() + offset, duration);
}

Routine CameraMovementController::Fade(bool toBlack, float duration) {
    // Without a panel the fade takes no time, so a sequence goes straight on.
    if (!blackPanelFade) co_return;
    blackPanelFade->PlayFade(toBlack, true, duration);
    co_await Seconds(duration);
}
