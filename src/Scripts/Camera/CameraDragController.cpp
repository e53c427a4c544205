/*
 * Pans its object while the pointer is held, turning each frame's pointer travel into a step along
 * world x and z. OnStart takes the board's bounds once, whereas the forbidden cells are read from
 * BoardManager at each check. A step is clamped to the bounds and refused if it would enter a
 * forbidden cell's box. Instance keeps the first component, and a later one disables and destroys
 * itself.
 */
#include "Scripts/Camera/CameraDragController.h"

#include <algorithm>

#include "Engine/Input/Input.h"
#include "Engine/Rendering/Camera.h"
#include "Scripts/Board/BoardManager.h"

using namespace Engine;

namespace {

constexpr float OutlinedCellHeight = 0.01f;

}  // namespace

void CameraDragController::Describe(Type<CameraDragController>& type) {
    type.Field("canDrag", &CameraDragController::canDrag)
        .Field("dragSpeed", &CameraDragController::dragSpeed)
        .Field("boardManager", &CameraDragController::boardManager)
        .Field("forbiddenSize", &CameraDragController::forbiddenSize)
        .Field("boardColor", &CameraDragController::boardColor)
        .Field("forbiddenColor", &CameraDragController::forbiddenColor)
        .Field("boardLineHeight", &CameraDragController::boardLineHeight);
}

void CameraDragController::OnCreate() {
    if (Instance) {
        // It lasts until the end of the frame, and must not start or drag meanwhile.
        SetEnabled(false);
        Object().Destroy();
    } else {
        Instance = this;
    }
}

void CameraDragController::OnStart() {
    if (!boardManager) {
        Log::Error("BoardManager not assigned.");
        // OnFrame reaches the board without a null check, so it must not run without one.
        SetEnabled(false);
        return;
    }
    boardBounds = boardManager->GetBoardBounds();
    if (ForbiddenPositions().empty()) Log::Warning("No forbidden positions defined in BoardManager.");
}

void CameraDragController::OnFrame() {
    const auto camera = Camera::Main();
    if (!canDrag || !camera || !Input::IsHeld() || Input::IsPressTaken()) {
        // Forgetting the origin makes the next drag start from its own first point, not from where
        // the last one ended.
        dragOrigin.reset();
        return;
    }
    const Vec2 pointer = Input::Position();
    // In the first frame of a drag the origin is the pointer itself, so the press alone moves
    // nothing.
    const Vec2 travel = camera->ScreenToViewport(pointer - dragOrigin.value_or(pointer));
    dragOrigin = pointer;
    // Setting even the same position could leave the object a rounding error away from its rest.
    if (travel == Vec2(0)) return;
    // Vertical travel becomes world z. A drag over a tenth of the view at dragSpeed 20 proposes a
    // step of 2 units.
    const Vec3 proposed = GetTransform().Position() + Vec3(travel.x, 0, travel.y) * dragSpeed;
    GetTransform().SetPosition(ClampAndValidatePosition(proposed));
}

Vec3 CameraDragController::ClampAndValidatePosition(Vec3 proposed) const {
    const Vec3 current = GetTransform().Position();
    Vec3 clamped = glm::clamp(proposed, boardBounds.Min(), boardBounds.Max());
    // Clamping to the bounds would also pull the object down to the board's height, so its own
    // height is put back.
    clamped.y = proposed.y;
    // The pawn can carry the camera into a box, on a door's path. That box must not hold it.
    const auto isEntered = [&](Vec3 cell) { return IsInBoxOf(cell, clamped) && !IsInBoxOf(cell, current); };
    // A refused step is dropped whole; the object does not slide along the box.
    return std::ranges::any_of(ForbiddenPositions(), isEntered) ? current : clamped;
}

bool CameraDragController::IsForbidden(Vec3 position) const {
    return std::ranges::any_of(ForbiddenPositions(), [&](Vec3 cell) { return IsInBoxOf(cell, position); });
}

bool CameraDragController::IsInBoxOf(Vec3 cell, Vec3 position) const {
    // Height plays no part. The default size of 3 by 2.5 reaches 1.5 along x and 1.25 along z, and
    // a point exactly on the edge is outside.
    const Vec3 distance = glm::abs(position - cell);
    return distance.x < forbiddenSize.x / 2 && distance.z < forbiddenSize.y / 2;
}

const std::vector<Vec3>& CameraDragController::ForbiddenPositions() const {
    return boardManager->GetForbiddenPositions();
}

std::vector<CameraDragController::OutlineBox> CameraDragController::Outline() const {
    if (!boardManager) return {};
    const Vec3 boardExtents{boardBounds.extents.x, boardLineHeight / 2, boardBounds.extents.z};
    std::vector<OutlineBox> boxes{{{boardBounds.center, boardExtents}, boardColor, true}};
    // Extents are half sizes, so the default size gives 1.5, 0.005 and 1.25.
    const Vec3 cellExtents = Vec3(forbiddenSize.x, OutlinedCellHeight, forbiddenSize.y) / 2.f;
    for (const Vec3 cell : ForbiddenPositions()) {
        boxes.push_back({{cell + Vec3(0, OutlinedCellHeight, 0), cellExtents}, forbiddenColor, false});
    }
    return boxes;
}
