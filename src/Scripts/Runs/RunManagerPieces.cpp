/*
 * Works through the pieces of a card: dialogues and tutorials open as overlay scenes, Reveal turns
 * cards over, and pieces that need no wait are passed over. Each wait is set with Await before the
 * work starts, and the matching event comes back to ProcessNextPieceOfCurrentCard. When no piece
 * is left, FinishCard marks the card as visited, invites a tap and then looks for a reason to end
 * the chapter.
 */
#include "Orvik/Localization/CardDeckManager.h"
#include "Scripts/Board/BoardManager.h"
#include "Scripts/Card/CardTypeString.h"
#include "Scripts/DeadLockChecker.h"
#include "Scripts/Dialogue/DialogueSceneOpener.h"
#include "Scripts/Runs/Chapter.h"
#include "Scripts/Runs/ChapterSceneInitializer.h"
#include "Scripts/Runs/RunManager.h"
#include "Scripts/Tutorial/TutorialSceneOpener.h"
#include "Scripts/UIManager/UIMainManager.h"
#include "Scripts/UIManager/UIPlayerManager.h"
#include "Scripts/UIPauseMenu/UIPauseMenuManager.h"

using namespace Engine;

namespace {

// The wolf in Grandmother's bed, who ends the first run.
constexpr std::string_view WolfsBlow = "card4#dialogue20";

// Meeting the wolf behind the last page turns the end-game card into the way out.
constexpr std::string_view LastMeeting = "card35#dialogue45";
constexpr const char* EndGameIdentifier = "trasforma_in_porta";
constexpr const char* LastExit = "card31";

}  // namespace

// The chapter's opening runs as if it were a card, so it too goes through FinishCard at its end.
void RunManager::StartRun() {
    BeginCard(chapterSceneInitializer->initialCard);
    ProcessNextPieceOfCurrentCard();
}

void RunManager::BeginCard(const std::string& cardType) {
    currentCard = cardType;
    const std::vector<std::string> pieces = CardTypeString::Split(cardType);
    // Replaces whatever the card before may have left in the queue.
    currentCardPieces.assign(pieces.begin(), pieces.end());
}

void RunManager::OnPlayerMovedOnCard(const std::string& cardType) {
    Log::Info("OnPlayerMovedOnCard: {}", cardType);
    if (Awaited() == Awaiting::Nothing) return;
    BeginCard(cardType);
    // A visited card costs no points. Its pieces are queued all the same and follow when the
    // reveal ends, where dialogues already shown are skipped.
    if (boardManager->IsCurrentCardVisited()) return RevealAroundPawn();

    uiManager->playerUI->DecreasePointsForMove();
    // The charge may have been the last the player could pay, so death is checked before any piece
    // starts.
    if (uiManager->IsPlayerDead()) {
        Log::Info("Giocatore morto, stop process.");
        return EndPlay();
    }
    ProcessNextPieceOfCurrentCard();
}

void RunManager::ProcessNextPieceOfCurrentCard() {
    if (Awaited() == Awaiting::Nothing) return;
    // With card4#dialogue20, card4 needs no wait and dialogue20 opens in the same call. The call
    // after the overlay finds the queue empty and finishes the card.
    while (!currentCardPieces.empty()) {
        const std::string piece = std::move(currentCardPieces.front());
        // Popped before it starts, because StartPiece can come back into this method through
        // ShowDialogue and would otherwise meet the same piece again.
        currentCardPieces.pop_front();
        Log::Info("PROCESS>> {}", piece);
        if (StartPiece(piece)) return;
    }
    FinishCard();
}

// False when the piece has nothing to wait for, and the next may follow at once.
bool RunManager::StartPiece(const std::string& piece) {
    using namespace CardTypeString;
    if (piece.starts_with(DialoguePrefix)) {
        // Noted before it opens, so a dialogue that turns out not to be shown, or fails to load,
        // is not tried again either.
        if (!shownDialogues.insert(piece).second) return false;
        ShowDialogue(piece);
    } else if (piece.starts_with(TutorialPrefix)) {
        ShowTutorial(piece);
    } else if (piece == Reveal) {
        uiManager->ShowPlayerUI();
        RevealAroundPawn();
    } else if (!piece.starts_with(DeckIdPrefix) && (Mentions(piece, Hidden) || Mentions(piece, Mutable))) {
        Log::Info("Carta con tag 'Hidden' o 'Mutable' trovata. Interrompo il processing.");
        // Drops the remaining pieces and skips FinishCard, so the card is not added to the
        // deadlock checker and no ending is looked for.
        currentCardPieces.clear();
        boardManager->SetCurrentCardAsVisited();
        uiManager->ShowPlayerUI();
        Await(Awaiting::Tap);
    } else {
        return false;
    }
    return true;
}

void RunManager::RevealAroundPawn() {
    // Set before the board is asked, because OnBoardActionEnd goes on only while Reveal is
    // awaited.
    Await(Awaiting::Reveal);
    boardManager->RevealCards();
}

void RunManager::OnBoardActionEnd(const std::string& actionType) {
    Log::Info("OnBoardActionEnd: {}", actionType);
    if (actionType == "RevealCards" && Awaited() == Awaiting::Reveal) ProcessNextPieceOfCurrentCard();
    UpdateControls();
}

void RunManager::ShowDialogue(const std::string& dialogueId) {
    dialogueSceneOpener->dialogueId = dialogueId;
    // The nested call has already gone on to the next piece or finished the card. StartPiece then
    // answers true, which keeps the outer loop from going on as well.
    if (!dialogueSceneOpener->IsDialogueToBeOpened()) return ProcessNextPieceOfCurrentCard();
    MakeWayForOverlay();
    StartRoutine(GoOnIfRefused(dialogueSceneOpener->Open(), DialogueOverlay.sceneName));
}

void RunManager::ShowTutorial(const std::string& tutorialId) {
    tutorialSceneOpener->tutorialId = tutorialId;
    // Unlike dialogues, tutorials are not remembered, so one opens each time its piece comes up.
    MakeWayForOverlay();
    StartRoutine(GoOnIfRefused(tutorialSceneOpener->LoadScene(), TutorialOverlay.sceneName));
}

Routine RunManager::GoOnIfRefused(SceneLoad load, std::string overlay) {
    // A load that failed has been logged, and no overlay is there to unload and so resume the chapter, which would
    // wait for ever with its controls hidden. One that did may have come and gone by the time this resumes, and the
    // next overlay be awaited: only the failure itself tells.
    co_await load;
    if (!load.HasFailed() || Awaited() != Awaiting::Overlay) co_return;
    Log::Warning("The {} scene could not be built: the chapter goes on without it.", overlay);
    ResumeAfterOverlay();
}

void RunManager::MakeWayForOverlay() {
    // Must be read before the next line closes the menu, or it would be false each time.
    wasPauseMenuOpen = pauseMenuPanel->Object().IsActiveSelf();
    pauseMenuPanel->Object().SetActive(false);
    uiManager->HidePlayerUI();
    pauseButton->SetActive(false);
    Await(Awaiting::Overlay);
}

void RunManager::OnSceneUnloaded(const std::string& scene) {
    const bool isOverlay = scene == DialogueOverlay.sceneName || scene == TutorialOverlay.sceneName;
    // Other scenes unload too, and an overlay may go after the chapter has been claimed or ended;
    // neither may start a piece.
    if (!isOverlay || Awaited() != Awaiting::Overlay) return;
    Log::Info("La scena {} è stata distrutta!", scene);
    ResumeAfterOverlay();
}

void RunManager::ResumeAfterOverlay() {
    // In this order, since the open menu hides the button.
    pauseButton->SetActive(true);
    if (wasPauseMenuOpen) pauseMenuPanel->Object().SetActive(true);
    // The player's interface is still hidden here. The next Reveal or the end of the card brings
    // it back.
    ProcessNextPieceOfCurrentCard();
}

void RunManager::FinishCard() {
    Log::Info("carta già processata tutta! carta: {}", currentCard);
    deadLockChecker->AddProcessedCard(currentCard);
    boardManager->SetCurrentCardAsVisited();
    uiManager->ShowPlayerUI();
    // The endings below replace this with Nothing, so it has to come before them.
    Await(Awaiting::Tap);
    CheckForCardTransformations();

    const std::string id = BoardManager::GetCardIdInDeck(currentCard);
    // The order of the cases is their rank, and at most one runs. The same card in another chapter
    // falls through to the cases below.
    if (currentCard == WolfsBlow && Chapter::Saved() == EndOfFirstRun) {
        Log::Info("Morte forzata settata a true");
        StartRoutine(ShowSpecialDeathAndGoToMenu());
    } else if (!id.empty() && cardDeckManager->GetCardDeck(id, "type") == "Exit") {
        Log::Info("==FINE");
        HandleChapterEnd();
    } else if (deadLockChecker->IsDeadLock()) {
        Log::Info("DEADLOCK");
        EndPlay();
        deadLockChecker->ShowDeadLockPanel();
    } else if (std::exchange(forceGameOverAfterDialogue20, false)) {
        EndPlay();
        uiManager->OpenDeathPanel();
    }
}

void RunManager::CheckForCardTransformations() {
    if (currentCard != LastMeeting) return;
    Log::Info("Triggering transformation: {} -> {}", EndGameIdentifier, LastExit);
    boardManager->SetEndGameCardStatus(true);
    // The stored state, and not Awaited, which would give Nothing during a claimed exit and so be
    // written back for good.
    const Awaiting before = awaited;
    Await(Awaiting::Outcome);
    // When no card was transformed there is no outcome to wait for, so the loop returns to the
    // earlier state, which is Tap when FinishCard calls.
    if (!boardManager->TransformCardByIdentifier(EndGameIdentifier, LastExit)) Await(before);
}
