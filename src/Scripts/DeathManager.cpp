/*
 * Runs the death sequence on timers that start together: the wolf's arm appears at once, the pawn
 * is squashed from 0.8 to 0.9 seconds, and the death screen follows at 2 seconds. The ordinary and
 * the special death differ only in the screen they call. Delayed calls go by name, so the names
 * used here must match those registered in Describe.
 */
#include "Scripts/DeathManager.h"

#include "Engine/Scenes/Template.h"
#include "Engine/Tweens/Tweens.h"
#include "Scripts/UIManager/UIMainManager.h"

using namespace Engine;

namespace {

constexpr float SecondsToBlow = 0.8f;
constexpr float SecondsToScreen = 2;
constexpr float SquashSeconds = 0.1f;
constexpr float SquashedScale = 0.1f;
constexpr float SquashedY = -0.2f;

}  // namespace

void DeathManager::Describe(Type<DeathManager>& type) {
    type.Field("uiMainManager", &DeathManager::uiMainManager)
        .Field("player", &DeathManager::player)
        .Field("wolfArmContainer", &DeathManager::wolfArmContainer)
        .Field("wolfArmTemplate", &DeathManager::wolfArmTemplate)
        .Method("PlayPlayerDisappear", &DeathManager::PlayPlayerDisappear)
        .Method("CallUiMainManagerShowDeathScreen", &DeathManager::CallUiMainManagerShowDeathScreen)
        .Method("CallUiMainManagerShowSpecialDeathScreen", &DeathManager::CallUiMainManagerShowSpecialDeathScreen);
}

void DeathManager::PlayDeathAnim() {
    // Scheduled before the arm is made, so the screen's call is already waiting if a missing
    // template makes the next step throw.
    CallLater("CallUiMainManagerShowDeathScreen", SecondsToScreen);
    PlayWolfArmAnim();
}

void DeathManager::PlaySpecialDeathAnim() {
    CallLater("CallUiMainManagerShowSpecialDeathScreen", SecondsToScreen);
    PlayWolfArmAnim();
}

void DeathManager::PlayWolfArmAnim() {
    if (!wolfArmTemplate) throw InvalidOperationError("wolfArmTemplate is not set");
    Transform& arm = wolfArmTemplate->Instantiate(wolfArmContainer)->GetTransform();
    arm.SetRotation(NoRotation);
    // Copies the local position, which puts the arm on the pawn only while both parents share the
    // same space.
    arm.SetLocalPosition(player->GetTransform().LocalPosition());
    // The container is shown only after the arm has been turned and placed, so the arm isn't seen
    // elsewhere first.
    wolfArmContainer->SetActive(true);
    CallLater("PlayPlayerDisappear", SecondsToBlow);
}

void DeathManager::PlayPlayerDisappear() {
    // Both tweens share one length and a linear ease, so the pawn sinks in step with its
    // flattening.
    Tweens::ScaleY(player->GetTransform(), SquashedScale, SquashSeconds).SetEase(Ease::Linear);
    Tweens::MoveLocalY(player->GetTransform(), SquashedY, SquashSeconds).SetEase(Ease::Linear);
}

void DeathManager::CallUiMainManagerShowDeathScreen() {
    uiMainManager->ShowDeathScreen();
}

void DeathManager::CallUiMainManagerShowSpecialDeathScreen() {
    uiMainManager->ShowSpecialDeathScreen();
}
