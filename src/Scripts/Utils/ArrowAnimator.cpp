#include "Scripts/Utils/ArrowAnimator.h"

#include "Engine/Rendering/Camera.h"

using namespace Engine;

void ArrowAnimator::Describe(Type<ArrowAnimator>& type) {
    type.Extends<FloatObject>()
        .Field("object3dToFollow", &ArrowAnimator::object3dToFollow)
        .Method("UpdatePosition", &ArrowAnimator::UpdatePosition);
}

void ArrowAnimator::UpdatePosition() {
    // While a scene loads, the arrow may be enabled before the camera is.
    const auto camera = Camera::Main();
    if (object3dToFollow && camera) GetTransform().SetPosition(camera->WorldToScreen(object3dToFollow->Position()));
}

void ArrowAnimator::OnStart() {
    UpdatePosition();
    FloatObject::OnStart();
}
