/*
 * Starts the player's death and puts up its end screen. Both openers go through BeginDying, which
 * lets only the first call pass, so a normal and a special death cannot both play. The two Show
 * methods are separate steps: each turns its own screen on, with a fade if it has one, and the
 * other off.
 */
#include "Scripts/DeathManager.h"
#include "Scripts/UIManager/UIMainManager.h"
#include "Scripts/UIManager/UIPlayerManager.h"
#include "Scripts/UIPauseMenu/UIPauseMenuManager.h"
#include "Scripts/Utils/CustomTweens/Animations/UIFade.h"

using namespace Engine;

namespace {

constexpr float ScreenFadeSeconds = 1.5f;

void ShowScreen(const Ref<SceneObject>& screen, const Ref<SceneObject>& other) {
    if (screen) {
        screen->SetActive(true);
        if (const auto fade = screen->GetInChildren<UIFade>()) fade->PlayFade(true, true, ScreenFadeSeconds);
    }
    if (other) other->SetActive(false);
}

}  // namespace

void UIMainManager::DecreasePointsForMove() {
    playerUI->DecreasePointsForMove();
}

// The isDying flag covers the time between the start of a death and the moment deathPanel becomes
// active.
bool UIMainManager::IsPlayerDead() const {
    if (!deathPanel) {
        Log::Error("DeathPanel is not assigned in UIMainManager.");
        return false;
    }
    return isDying || deathPanel->IsActiveSelf();
}

void UIMainManager::OpenDeathPanel() {
    if (BeginDying()) deathManager->PlayDeathAnim();
}

void UIMainManager::OpenSpecialDeathPanel() {
    if (BeginDying()) deathManager->PlaySpecialDeathAnim();
}

bool UIMainManager::BeginDying() {
    // The exchange sets the flag and yields its old value, so a second call leaves before it
    // touches the pause menu or raises the event again.
    if (std::exchange(isDying, true)) return false;
    // Time goes on in the pause menu, so the pawn can walk to its death under it.
    pauseMenuPanel->Object().SetActive(false);
    OnEnableUIManagerHandler.Raise();
    SetPauseButtonVisibility(false);
    SetCloseButtonVisibility(false);
    return true;
}

void UIMainManager::ShowDeathScreen() {
    ShowScreen(deathPanel, specialDeathPanel);
}

void UIMainManager::ShowSpecialDeathScreen() {
    ShowScreen(specialDeathPanel, deathPanel);
}
