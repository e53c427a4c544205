/*
 * Softens a carrier's sudden jump by shifting the view back by the same amount, then easing it
 * home to local zero.
 */
#include "Scripts/Camera/CameraGlide.h"

#include "Engine/Tweens/Tweens.h"

using namespace Engine;

void CameraGlide::CatchUp(const SceneObject& carrier, Vec3 jump, float seconds) {
    const auto glide = carrier.GetInChildren<CameraGlide>();
    if (!glide) return;
    Transform& view = glide->GetTransform();
    // A glide still running would fight the new one over the position.
    Tweens::Kill(view);
    view.SetPosition(view.Position() - jump);
    Tweens::MoveLocal(view, Vec3(0), seconds).SetEase(Ease::InOutSine);
}
