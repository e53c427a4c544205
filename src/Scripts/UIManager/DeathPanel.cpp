/*
 * Fills a death screen with localized texts while it is enabled and turns its button presses into
 * scene changes. Enabling looks up the texts, attaches the click listeners and finds the fade on
 * the black panel; disabling detaches the listeners again. The three button handlers meet in
 * FadeAndLoadScene, which starts loading only if it can claim the chapter's exit, so one press
 * wins even when several buttons are pressed.
 */
#include "Scripts/UIManager/DeathPanel.h"

#include "Engine/Math/Numbers.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Label.h"
#include "Orvik/Localization/UIManager.h"
#include "Scripts/PlayerPrefsManager.h"
#include "Scripts/Runs/ChapterExit.h"
#include "Scripts/UIManager/UIPlayerManager.h"
#include "Scripts/Utils/CustomTweens/Animations/UIFade.h"

using namespace Engine;

namespace {

constexpr float CoverSeconds = 1.5f;

}  // namespace

void DeathPanel::Describe(Type<DeathPanel>& type) {
    type.Inject(&DeathPanel::Inject)
        .Field("reloadChapterButton", &DeathPanel::reloadChapterButton)
        .Field("mainMenuButton", &DeathPanel::mainMenuButton)
        .Field("specialMainMenuButton", &DeathPanel::specialMainMenuButton)
        .Field("playerManager", &DeathPanel::playerManager)
        .Field("blackPanel", &DeathPanel::blackPanel)
        .Field("deathMessage", &DeathPanel::deathMessage)
        .Field("deathGameOver", &DeathPanel::deathGameOver)
        .Field("deathContinue", &DeathPanel::deathContinue)
        .Field("deathMainMenu", &DeathPanel::deathMainMenu)
        .Field("specialDeathMessage", &DeathPanel::specialDeathMessage)
        .Field("specialDeathMainMenu", &DeathPanel::specialDeathMainMenu)
        .Field("deathMessageID", &DeathPanel::deathMessageID)
        .Field("deathGameOverID", &DeathPanel::deathGameOverID)
        .Field("deathContinueID", &DeathPanel::deathContinueID)
        .Field("deathMainMenuID", &DeathPanel::deathMainMenuID)
        .Field("specialDeathMessageID", &DeathPanel::specialDeathMessageID)
        .Field("specialDeathMainMenuID", &DeathPanel::specialDeathMainMenuID)
        .Field("fadeDuration", &DeathPanel::fadeDuration)
        .Method("ReloadChapter", &DeathPanel::ReloadChapter)
        .Method("OnMainMenuButton", &DeathPanel::OnMainMenuButton)
        .Method("OnSpecialMainMenuButton", &DeathPanel::OnSpecialMainMenuButton);
}

void DeathPanel::OnEnable() {
    // Texts are fetched anew at each enabling. A label that is not set is skipped, which is how
    // one class can serve screens with different contents.
    const auto show = [this](const Ref<MeshText>& label, const std::string& id) {
        if (label) label->text = UIManager->GetUI(id, "text");
    };
    show(deathMessage, deathMessageID);
    show(deathGameOver, deathGameOverID);
    show(deathContinue, deathContinueID);
    show(deathMainMenu, deathMainMenuID);
    show(specialDeathMessage, specialDeathMessageID);
    show(specialDeathMainMenu, specialDeathMainMenuID);

    const auto listen = [this](const Ref<SceneObject>& button, void (DeathPanel::*handler)()) {
        // The object itself may be missing, but one that is set must carry a Button, since the
        // component is used unchecked.
        if (button) button->Get<Button>()->onClick.AddListener(this, handler);
    };
    listen(reloadChapterButton, &DeathPanel::ReloadChapter);
    listen(mainMenuButton, &DeathPanel::OnMainMenuButton);
    listen(specialMainMenuButton, &DeathPanel::OnSpecialMainMenuButton);

    blackPanelFade = blackPanel ? blackPanel->Get<UIFade>() : nullptr;
    // A missing fade is only logged. The buttons keep working, and FadeAndLoadScene then passes a
    // null fade on.
    if (!blackPanelFade) Log::Error("UIFade mancante sul blackPanel!");
}

// Mirrors the registration in OnEnable. Without it, a panel that is disabled and enabled again
// would run its handlers twice per click.
void DeathPanel::OnDisable() {
    for (const auto& button : {reloadChapterButton, mainMenuButton, specialMainMenuButton}) {
        if (button) button->Get<Button>()->onClick.RemoveListeners(this);
    }
}

void DeathPanel::ReloadChapter() {
    FadeAndLoadScene("ChapterTitleScene");
}

void DeathPanel::OnMainMenuButton() {
    FadeAndLoadScene("MainMenu");
}

void DeathPanel::OnSpecialMainMenuButton() {
    // The save is changed before FadeAndLoadScene makes its claim, so the claim has to be tested
    // here first. Otherwise a second press during the fade would advance the run again: from run 2
    // to 4 instead of 3.
    if (ChapterExit::IsClaimed()) return;
    PlayerPrefsManager::SetCurrentRun(SaturatingAdd(PlayerPrefsManager::GetCurrentRun(), 1));
    PlayerPrefsManager::SetCurrentChapter(1);
    PlayerPrefsManager::SaveAll();
    FadeAndLoadScene("MainMenu");
}

void DeathPanel::FadeAndLoadScene(const std::string& sceneName) {
    if (ChapterExit::Claim(*this)) ChapterExit::FadeAndLoad(sceneName, blackPanelFade, CoverSeconds);
}
