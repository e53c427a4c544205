/*
 * Hands an object's place from one scene to another through a shared data asset, as a point in the
 * local space of the canvas above it. `OnCreate` finds that canvas, and the start step, which
 * needs it, then saves or restores.
 */
#include "OrvikUtils/Scenes/SceneCanvasPositionTransfer.h"

#include "Engine/Ui/Canvas.h"

using namespace Engine;

namespace Orvik::Scenes {

void SceneCanvasPositionTransfer::Describe(Type<SceneCanvasPositionTransfer>& type) {
    type.Field("data", &SceneCanvasPositionTransfer::data)
        .Field("set", &SceneCanvasPositionTransfer::set)
        .Field("onPositionLoad", &SceneCanvasPositionTransfer::onPositionLoad)
        .Method("UpdatePosition", &SceneCanvasPositionTransfer::UpdatePosition)
        .Method("RestorePosition", &SceneCanvasPositionTransfer::RestorePosition);
}

Ref<Canvas> SceneCanvasPositionTransfer::FindCanvas() const {
    return Object().Parent() ? Object().Parent()->GetInParents<Canvas>() : nullptr;
}

void SceneCanvasPositionTransfer::UpdatePosition() {
    // Cleared first, so that without a canvas no position from an earlier save is left to be
    // restored.
    Stored().reset();
    if (container) Stored() = container->GetTransform().ToLocal(GetTransform().Position());
}

void SceneCanvasPositionTransfer::RestorePosition() {
    // The stored value is read but not cleared, so it can be restored again.
    if (const auto& stored = Stored(); stored && container) {
        GetTransform().SetPosition(container->GetTransform().ToWorld(*stored));
    }
    onPositionLoad.Raise();
}

void SceneCanvasPositionTransfer::OnCreate() {
    container = FindCanvas();
}

std::optional<Vec3>& SceneCanvasPositionTransfer::Stored() const {
    if (!data) throw NullRefError("its data is not set");
    return data->positionRelativeToCanvas;
}

}  // namespace Orvik::Scenes
