/*
 * Holds the state of one card and decides what a tap or a reveal does to it. InitCard sets its
 * type, face and enemy data, RevealCard makes it clickable and may flip it, and an accepted click
 * raises OnCardClickedHandler, to which BoardManager subscribes. Flip, deletion and click effect
 * are state machines that OnStart finds by name; each may be absent, so it is tested before an
 * event is sent.
 */
#include "Scripts/Card/CardController.h"

#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Tweens/StateMachine.h"
#include "Scripts/Card/CardEnemyInfoSetter.h"
#include "Scripts/Card/CardTypeString.h"
#include "Scripts/Card/MarkerIcons.h"
#include "Scripts/Utils/BackgroundMusicPlayer.h"

using namespace Engine;

void CardController::Describe(Type<CardController>& type) {
    type.Field("isVisited", &CardController::isVisited)
        .Field("isClickable", &CardController::isClickable)
        .Field("isReveled", &CardController::isReveled)
        .Field("isClickOnBoardEnabled", &CardController::isClickOnBoardEnabled)
        .Field("isEnemy", &CardController::isEnemy)
        .Field("cardImageMeshRenderer", &CardController::cardImageMeshRenderer)
        .Field("glow", &CardController::glow)
        .Field("cardEnemyInfoSetter", &CardController::cardEnemyInfoSetter)
        .Field("cardType", &CardController::cardType)
        .Method("SetGlow", &CardController::SetGlow)
        .Method("EnableClikOnCard", &CardController::EnableClikOnCard)
        .Method("EnableClickOnCard", &CardController::EnableClickOnCard);
}

void CardController::OnStart() {
    for (const auto& machine : Object().GetAll<StateMachine>()) {
        if (machine->Name() == "FlipCard") {
            flipFSM = machine;
        } else if (machine->Name() == "DeleteCard") {
            deleteFSM = machine;
        } else if (machine->Name() == "ClickEffect") {
            clickEffectFSM = machine;
        } else {
            Log::Info(">>>> {}", machine->Name());
        }
    }
}

void CardController::InitCard(const std::string& typeNum, const std::shared_ptr<Material>& cardMat,
                              const std::string& cardIdInDeck, const std::string& cardTypeInDeck) {
    cardType = typeNum;
    // Appends to the current name, so a transformed card's object carries its old type followed by
    // the new one.
    Object().SetName(Object().Name() + " " + cardType);
    cardImageMeshRenderer->SetMaterial(cardMat);
    if (cardTypeInDeck == "Enemy") {
        isEnemy = true;
        cardEnemyInfoSetter->InitEnemyCard(cardIdInDeck);
    }
}

void CardController::TrasformCard(const std::string& newCardId, const std::string& newCardType,
                                  const std::shared_ptr<Material>& newCardMaterial, bool isRevealedBefore) {
    // With the id in front, the new type starts with the deck prefix whenever the id does, and
    // HasFaceToShow then accepts it.
    InitCard(newCardId + "#Reveal", newCardMaterial, newCardId, newCardType);
    // False lets the next RevealCard flip the new face up; true makes it stop after allowing
    // clicks.
    isReveled = isRevealedBefore;
    isVisited = false;
    SetGlow(true);
}

// Empty when no piece is a deck id, as with a card that is only an identifier.
std::string CardController::GetCardObjectNameId() const {
    for (const std::string& piece : CardTypeString::Split(cardType)) {
        if (piece.starts_with(CardTypeString::DeckIdPrefix)) return piece;
    }
    return {};
}

bool CardController::IsNearPlayer(const Ref<SceneObject>& player, float distanceTheshold) const {
    // A full 3D distance, so the pawn's height above the cards counts a little; a card exactly at
    // the threshold is not near.
    return glm::distance(player->GetTransform().Position(), GetTransform().Position()) < distanceTheshold;
}

void CardController::OnClickFromManager() {
    // Two separate permissions: the first is switched for the whole board, the second is earned by
    // this card's reveal.
    if (!isClickOnBoardEnabled || !isClickable) return;
    if (clickEffectFSM) clickEffectFSM->SendEvent("ClickEffectEvent");
    OnCardClickedHandler.Raise(&Object(), cardType);
}

void CardController::RevealCard() {
    // Keeps hidden cards and placeholders untouched even when the pawn stands beside them.
    if (!Object().IsActiveSelf()) return;
    // Set before the next test, so that a card already face up becomes clickable too.
    isClickable = true;
    if (isReveled) return;

    BackgroundMusicPlayer::Try(&BackgroundMusicPlayer::PlaySfxCardFlip);
    MarkerIcons::Remove(Object(), {MarkerIcons::Generic, MarkerIcons::Buff, MarkerIcons::Exit});
    SetGlow(true);
    if (isEnemy) cardEnemyInfoSetter->ShowStatsHolder();

    if (cardType.empty()) {
        if (deleteFSM) deleteFSM->SendEvent("DeleteCardEvent");
    } else if (HasFaceToShow() && flipFSM) {
        flipFSM->SendEvent("RevealCardEvent");
        // Set only when the flip was really sent. A card without a face to show therefore runs
        // through these steps again at each reveal, until it is transformed.
        isReveled = true;
    }
}

// A card that is only an identifier stays face down until something transforms it.
bool CardController::HasFaceToShow() const {
    using namespace CardTypeString;
    return cardType == "void" || cardType.starts_with(DialoguePrefix) || cardType.starts_with(TutorialPrefix) ||
           cardType.starts_with(Reveal) || cardType.starts_with(DeckIdPrefix);
}

void CardController::SetCardAsVisited() {
    isVisited = true;
    SetGlow(false);
}
