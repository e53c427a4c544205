/*
 * Wires the run loop to the board, the interface, the outcomes and the scene list, and keeps the
 * player's controls in step with what the loop awaits. Events change the awaited state through
 * Await, which applies the controls at once, and OnFrame applies them again in case something else
 * has flipped them. The controls are derived from two inputs only: the awaited state and whether
 * something covers the board.
 */
#include "Scripts/Runs/RunManager.h"

#include "Engine/Scenes/SceneList.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Label.h"
#include "Orvik/Localization/CardDeckManager.h"
#include "Orvik/Localization/UIManager.h"
#include "Scripts/Board/BoardManager.h"
#include "Scripts/Camera/CameraDragController.h"
#include "Scripts/DeadLockChecker.h"
#include "Scripts/Dialogue/DialogueSceneOpener.h"
#include "Scripts/OutcomeManager/OutcomeManager.h"
#include "Scripts/PlayerPrefsManager.h"
#include "Scripts/Runs/ChapterExit.h"
#include "Scripts/Runs/ChapterSceneInitializer.h"
#include "Scripts/Runs/ItemsEffectController.h"
#include "Scripts/Tutorial/TutorialSceneOpener.h"
#include "Scripts/UIManager/UIMainManager.h"
#include "Scripts/UIManager/UIPlayerManager.h"
#include "Scripts/UIPauseMenu/UIPauseMenuManager.h"

using namespace Engine;

namespace {

constexpr float StartDelay = 0.5f;

}  // namespace

// CallLater finds StartRun by the name registered here, so the two strings must stay the same.
void RunManager::Describe(Type<RunManager>& type) {
    type.Inject(&RunManager::Inject)
        .Field("cameraMover", &RunManager::cameraMover)
        .Field("boardManager", &RunManager::boardManager)
        .Field("uiManager", &RunManager::uiManager)
        .Field("chapterSceneInitializer", &RunManager::chapterSceneInitializer)
        .Field("ItemsEffectController", &RunManager::ItemsEffectController)
        .Field("dialogueSceneOpener", &RunManager::dialogueSceneOpener)
        .Field("tutorialSceneOpener", &RunManager::tutorialSceneOpener)
        .Field("uiPlayerManager", &RunManager::uiPlayerManager)
        .Field("outcomeManager", &RunManager::outcomeManager)
        .Field("chapterInfo", &RunManager::chapterInfo)
        .Field("pauseButton", &RunManager::pauseButton)
        .Field("pauseMenuPanel", &RunManager::pauseMenuPanel)
        .Field("thanksPanel", &RunManager::thanksPanel)
        .Field("thanksPanelButton", &RunManager::thanksPanelButton)
        .Field("paura", &RunManager::paura)
        .Field("dialogo", &RunManager::dialogo)
        .Field("inganno", &RunManager::inganno)
        .Field("thanksTitle", &RunManager::thanksTitle)
        .Field("thanksMessage", &RunManager::thanksMessage)
        .Field("thanksTxtButton", &RunManager::thanksTxtButton)
        .Field("dialogoID", &RunManager::dialogoID)
        .Field("pauraID", &RunManager::pauraID)
        .Field("ingannoID", &RunManager::ingannoID)
        .Field("thanksTitleID", &RunManager::thanksTitleID)
        .Field("thanksMessageID", &RunManager::thanksMessageID)
        .Field("thanksButtonID", &RunManager::thanksButtonID)
        .Field("currentCard", &RunManager::currentCard)
        .Field("forceGameOverAfterDialogue20", &RunManager::forceGameOverAfterDialogue20)
        .Field("deadLockChecker", &RunManager::deadLockChecker)
        .Method("StartRun", &RunManager::StartRun)
        .Method("OnThanksPanelButtonClick", &RunManager::OnThanksPanelButtonClick);
}

// Both must have been injected before OnStart, since ShowLabels reads its texts through UIManager.
// The pointers are borrowed and not freed here.
void RunManager::Inject(Orvik::Localization::CardDeckManager& deckManager,
                        Orvik::Localization::UIManager& uiExcelManager) {
    cardDeckManager = &deckManager;
    UIManager = &uiExcelManager;
}

void RunManager::OnEnable() {
    // The unloading of an overlay scene is what resumes the chapter, so without this listener the
    // loop would stay at Overlay.
    Scenes().onUnloaded.AddListener(this, &RunManager::OnSceneUnloaded);
}

void RunManager::OnDisable() {
    Scenes().onUnloaded.RemoveListeners(this);
}

// Each chapter begins with PS and PF at 20 and no remembered outcomes. Forgetting the outcomes
// also saves the store, and the reset values with it.
void RunManager::OnStart() {
    PlayerPrefsManager::ResetPsPfToDefault();
    PlayerPrefsManager::DeleteAllEnemyOutcomes();
    AddListeners();
    // Must come before StartRun, which takes its first pieces from what Init finds. Until then the
    // loop awaits Start: the camera can be dragged, but taps are not taken.
    chapterSceneInitializer->Init();
    CallLater("StartRun", StartDelay);
    ShowLabels();
    if (thanksPanelButton) thanksPanelButton->onClick.AddListener(this, &RunManager::OnThanksPanelButtonClick);
}

void RunManager::AddListeners() {
    boardManager->AddListenerOnActionEndEvent(this, &RunManager::OnBoardActionEnd);
    boardManager->AddListenerOnUserMovedOnCardEvent(this, &RunManager::OnPlayerMovedOnCard);
    boardManager->AddListenerOnUserClickedOnCardEvent(this, &RunManager::OnUserClickedOnCardWrapper);
    // The interface says so before it shows anything.
    uiManager->AddListenerOnEnableUIManager(this, [this] { ApplyControls(true); });
    // Here the state is asked for anew rather than taken as uncovered, because a dead player still
    // covers the board after the interface has closed.
    uiManager->AddListenerOnDisableUIManager(this, [this] { UpdateControls(); });
    uiManager->AddListenerOnUIActionEndEvent(this, [this](const std::string& action) { OnUIActionEnd(action); });
    outcomeManager->AddListenerToEndOfOutcome(this, &RunManager::MovePawn);
}

void RunManager::ShowLabels() {
    const auto show = [this](const Ref<MeshText>& label, const std::string& id) {
        if (label) label->text = UIManager->GetUI(id, "text");
    };
    show(paura, pauraID);
    show(dialogo, dialogoID);
    show(inganno, ingannoID);
    show(thanksTitle, thanksTitleID);
    show(thanksMessage, thanksMessageID);
    show(thanksTxtButton, thanksButtonID);
}

// Menus flip the same switches as they close, without knowing what goes on behind them.
void RunManager::OnFrame() {
    UpdateControls();
}

// A claimed exit overrides the stored state without changing it, so decisions about going on
// should ask this and not `awaited`.
RunManager::Awaiting RunManager::Awaited() const {
    return ChapterExit::IsClaimed() ? Awaiting::Nothing : awaited;
}

void RunManager::Await(Awaiting next) {
    awaited = next;
    UpdateControls();
}

bool RunManager::IsBoardCovered() const {
    // Death counts as a cover by itself, even while no panel is open.
    return uiManager->IsUIActive() || uiManager->IsPlayerDead();
}

bool RunManager::TakesTaps() const {
    return Awaited() == Awaiting::Tap && !IsBoardCovered();
}

void RunManager::UpdateControls() {
    ApplyControls(IsBoardCovered());
}

// `isCovered` is passed in because the interface announces itself before IsBoardCovered can tell.
// Uncovered, Tap allows taps, dragging and the chapter's name; Reveal allows dragging and the
// name; Pawn shows the name alone; Overlay allows none of them. Covered, everything is off.
void RunManager::ApplyControls(bool isCovered) {
    using enum Awaiting;
    const Awaiting now = Awaited();
    const bool takesTaps = !isCovered && now == Tap;
    const bool mayDrag = !isCovered && (now == Start || now == Tap || now == Reveal);
    const bool showsChapter = mayDrag || (!isCovered && (now == CameraReturn || now == Pawn));

    // The board is told only when its own answer differs, so this costs no call in a frame without
    // change.
    if (boardManager->IsClickOnBoardEnabled() != takesTaps) boardManager->EnableClickOnBoard(takesTaps);
    // A missing controller costs a warning for each change, and not for each frame.
    if (CameraDragController::Instance || mayDrag != isFreeToDrag) SetFreeToDrag(mayDrag);
    chapterInfo->SetActive(showsChapter);
}

void RunManager::SetFreeToDrag(bool value) {
    // Noted even when the controller is missing. ApplyControls compares against it, and would
    // otherwise log the warning again in every frame.
    isFreeToDrag = value;
    if (CameraDragController::Instance) {
        CameraDragController::Instance->canDrag = value;
    } else {
        Log::Warning("CameraDragController.Instance is null!");
    }
}
