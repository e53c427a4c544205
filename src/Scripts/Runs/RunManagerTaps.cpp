/*
 * Turns a tap on a board card into an open panel or a move of the pawn, and turns the end of a
 * panel into what comes next. The awaited state ties the steps together: a tap accepted by the
 * wrapper first waits for the camera in TakeTap, then OnUserClickedOnCard chooses between panel
 * and pawn. OnUIActionEnd answers only while a panel is awaited, and leads to a move, an outcome
 * or the next tap.
 */
#include "Orvik/Localization/CardDeckManager.h"
#include "Scripts/Board/BoardManager.h"
#include "Scripts/Camera/CameraGlide.h"
#include "Scripts/Card/CardController.h"
#include "Scripts/Card/CardTypeString.h"
#include "Scripts/Runs/ItemsEffectController.h"
#include "Scripts/Runs/RunManager.h"
#include "Scripts/UIManager/UIMainManager.h"

using namespace Engine;

namespace {

constexpr float CameraReturnSeconds = 0.3f;
// Compared with the length of the camera's local offset, so that a rounding remainder does not
// cost the player a wait.
constexpr float AtRestTolerance = 1e-5f;

bool EndsInAMove(std::string_view action) {
    return action == "KeyCollected" || action == "EventSeen" || action == "ExitClicked" || action == "BuffClicked" ||
           action == "ShopClicked" || action == "BattleWin";
}

// The last letter of these actions names the outcome; plain "BattleWin" has none and belongs to
// the moves above.
bool EndsInAnOutcome(std::string_view action) {
    return action == "BattleWinC" || action == "BattleWinF" || action == "BattleWinT";
}

}  // namespace

std::string RunManager::GetCardObjectName(const std::string& cardFullType) {
    return CardTypeString::FirstPiece(cardFullType);
}

void RunManager::OnUserClickedOnCardWrapper(const Ref<SceneObject>& cardGO, const std::string& cardType) {
    if (TakesTaps()) {
        StartRoutine(TakeTap(cardGO, cardType));
    } else {
        boardManager->ForgetLastClick();
    }
}

// Both parameters are copies, because the references given to the wrapper may no longer hold once
// the routine has waited.
Routine RunManager::TakeTap(Ref<SceneObject> card, std::string cardType) {
    Await(Awaiting::CameraReturn);
    if (glm::length(cameraMover->GetTransform().LocalPosition()) >= AtRestTolerance) {
        // The world position is read before and after the local offset is cleared, and the
        // difference is the jump that the glide has to cover. Under an unmoved, unrotated parent,
        // a camera dragged to (2, 0, 0) gives a jump of (-2, 0, 0).
        const Vec3 draggedTo = cameraMover->GetTransform().Position();
        cameraMover->GetTransform().SetLocalPosition(Vec3(0));
        CameraGlide::CatchUp(*cameraMover, cameraMover->GetTransform().Position() - draggedTo, CameraReturnSeconds);
        co_await Seconds(CameraReturnSeconds);
    }
    OnUserClickedOnCard(card, cardType);
}

void RunManager::OnUserClickedOnCard(const Ref<SceneObject>& cardGO, const std::string& cardType) {
    // The state can have changed during the camera's return, so it is looked at again here.
    if (Awaited() == Awaiting::Nothing) return;
    // The pause menu can open while the camera is on its way back.
    if (IsBoardCovered()) {
        boardManager->ForgetLastClick();
        return Await(Awaiting::Tap);
    }

    Log::Info("Cliccata carta: {}", cardType);
    // A visited card, a card without the deck prefix and a "Character" card all skip the panel and
    // go straight to the pawn's move.
    if (!cardGO->Get<CardController>()->isVisited) {
        Log::Info("Card not visited yet: {}", cardType);
        if (cardType.starts_with(CardTypeString::DeckIdPrefix)) {
            currentCardPiecesName = GetCardObjectName(cardType);
            const std::string deckType = cardDeckManager->GetCardDeck(currentCardPiecesName, "type");
            Log::Info("cardObjectTye: {}", deckType);
            // A type without a panel goes back to awaiting a tap; otherwise the run would wait for
            // the end of a panel that never opened.
            if (deckType != "Character") return Await(OpenPanel(deckType, cardType) ? Awaiting::Panel : Awaiting::Tap);
        }
    }
    Await(Awaiting::Pawn);
    boardManager->MovePlayerOnCard(cardGO);
}

// False when there is no panel for this type.
bool RunManager::OpenPanel(const std::string& deckType, const std::string& cardType) {
    const std::string& id = currentCardPiecesName;
    if (deckType == "Key") {
        uiManager->ShowKeyUI(id);
    } else if (deckType == "Exit") {
        uiManager->ShowExitUI(id, cardDeckManager->GetCardDeck(id, "doorkey"));
    } else if (deckType == "Enemy") {
        // The lesson is passed on only if the prefixed full type equals it exactly; every other
        // enemy gets an empty string.
        const std::string special = "special_" + cardType;
        uiManager->ShowEnemyUI(id, special == UIMainManager::FearLesson ? special : "");
    } else if (deckType == "Item") {
        uiManager->ShowItemUI(id);
    } else if (deckType == "Event") {
        uiManager->ShowEventUI(id);
    } else if (deckType == "Buff") {
        uiManager->ShowBuffUI(id);
    } else if (deckType == "Shop") {
        uiManager->ShowShopUI(id);
    } else if (deckType == "Door") {
        uiManager->ShowDoorUI(id, cardDeckManager->GetCardDeck(id, "doorkey"));
    } else {
        Log::Warning("The card {} has the unknown type '{}'.", id, deckType);
        return false;
    }
    return true;
}

// An action that matches no branch leaves the panel awaited.
void RunManager::OnUIActionEnd(const std::string& actionType) {
    Log::Info("OnUIActionEnd: {}", actionType);
    if (Awaited() != Awaiting::Panel) return;

    const auto clicked = boardManager->GetCurrentClickedCard();
    const std::string id = clicked ? clicked->Get<CardController>()->GetCardObjectNameId() : "";
    if (actionType == "CloseButtonClicked") {
        Await(Awaiting::Tap);
    } else if (actionType == "ItemCollected") {
        ItemsEffectController->PlayEffect(id);
        MovePawn();
    } else if (actionType == "DoorSeen") {
        Await(Awaiting::Outcome);
        boardManager->RevealDoorHiddenCards(id);
    } else if (EndsInAnOutcome(actionType)) {
        Await(Awaiting::Outcome);
        // Passes on just the final letter, so "BattleWinF" becomes 'F'.
        boardManager->ExecuteOutcomeCardEffect(actionType.back());
    } else if (EndsInAMove(actionType)) {
        MovePawn();
    }
}

// Onto the card last tapped.
void RunManager::MovePawn() {
    if (Awaited() == Awaiting::Nothing) return;
    // Without a clicked card there is no arrival to wait for, so the next tap is awaited.
    Await(boardManager->GetCurrentClickedCard() ? Awaiting::Pawn : Awaiting::Tap);
    boardManager->MovePlayerOnCard();
}
