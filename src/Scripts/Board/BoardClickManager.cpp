#include "Scripts/Board/BoardClickManager.h"

#include "Engine/Input/Input.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Ui/UiQueries.h"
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

// A graphic of the interface that takes no press, such as a bar or a disabled box, lets a drag through to the board,
// but a tap on it reaches no card that it covers: the player cannot see that card.
void BoardClickManager::TapCardAt(Vec2 screenPosition) const {
    const auto camera = Camera::Main();
    if (!camera || Ui::TopmostAt(screenPosition)) return;
    const auto hit = CastRay(camera->RayThrough(screenPosition), TapReach, cardLayer);
    if (!hit) return;
    if (const auto card = hit->collider->Object().Get<CardController>()) card->OnClickFromManager();
}
