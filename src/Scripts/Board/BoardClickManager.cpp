#include "Scripts/Board/BoardClickManager.h"

#include "Engine/Input/Input.h"
#include "Engine/Rendering/Camera.h"
#include "Scripts/Card/CardController.h"

using namespace Engine;

namespace {

constexpr float TapReach = 100;

}  // namespace

void BoardClickManager::Describe(Type<BoardClickManager>& type) {
    type.Field("cardLayer", &BoardClickManager::cardLayer).Field("dragThreshold", &BoardClickManager::dragThreshold);
}

void BoardClickManager::OnFrame() {
    if (Input::WasPressed()) {
        pointerDownPos = Input::Position();
        isDragging = false;
    }
    // The release counts too: a quick swipe may do all its travel in that frame.
    if (!Input::IsHeld() && !Input::WasReleased()) return;
    if (glm::distance(pointerDownPos, Input::Position()) > dragThreshold) isDragging = true;
    if (Input::WasReleased() && !isDragging && !Input::IsPressTaken()) TapCardAt(Input::Position());
}

void BoardClickManager::TapCardAt(Vec2 screenPosition) const {
    const auto camera = Camera::Main();
    if (!camera) return;
    const auto hit = CastRay(camera->RayThrough(screenPosition), TapReach, cardLayer);
    if (!hit) return;
    if (const auto card = hit->collider->Object().Get<CardController>()) card->OnClickFromManager();
}
