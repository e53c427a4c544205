/*
 * Turns a click on a card into movement of the pawn. The clicked card is remembered and raised to
 * listeners; MovePlayerOnCard then walks the pawn to an adjacent card or teleports it to a farther
 * one. Both are routines spread over many frames, and both end in OnPlayerMovedToCard, which
 * updates currentCard before telling listeners its type. They turn or dissolve playerPrefab but
 * move playerWithCamera, and both clear the icon and glow of currentClickedCard. A reveal turns
 * the board's clicks off until a delayed call turns them on again.
 */
#include <array>
#include <cmath>

#include "Engine/Math/Numbers.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Tweens/Tweens.h"
#include "Scripts/Board/BoardManager.h"
#include "Scripts/Camera/CameraGlide.h"
#include "Scripts/Card/CardController.h"
#include "Scripts/OutcomeManager/OutcomeManager.h"
#include "Scripts/Utils/BackgroundMusicPlayer.h"

using namespace Engine;

namespace {

// Takes in the four neighbours of a cell, but not the diagonal ones.
constexpr float RevealRadius = 4.5f;
constexpr float RevealSeconds = 0.5f;

// World units of slack on each axis: a card 0.1 off the exact spacing is still a neighbour, one
// 0.3 off is not.
constexpr float AdjacencyTolerance = 0.2f;
constexpr float SamePlaceTolerance = 1e-5f;
constexpr Vec3 StandingOffset{0, 0.1f, 0};
// The pawn's model faces its local -x.
constexpr Vec3 FacingCorrection{0, 90, 0};
constexpr float WalkSeconds = 1.5f;

constexpr float TeleportDelay = 0.2f;
constexpr float DissolveSeconds = 1;
constexpr float VanishedSeconds = 0.5f;
constexpr const char* DissolveProperty = "_Dissolve";

struct Neighbour {
    const char* direction;
    float x;
    float z;
};

// Agrees with PawnCell: a step "up" raises its second index by one, and a step "right" lowers its
// first.
constexpr std::array Neighbours{
    Neighbour{"up", BoardManager::ColumnSpacing, 0},
    Neighbour{"down", -BoardManager::ColumnSpacing, 0},
    Neighbour{"right", 0, BoardManager::RowSpacing},
    Neighbour{"left", 0, -BoardManager::RowSpacing},
};

}  // namespace

void BoardManager::EnableClickOnBoard(bool setActive) {
    isClickOnBoardEnabled = setActive;
    for (const auto& card : Cards()) card->EnableClickOnCard(setActive);
}

void BoardManager::OnSingleCardClicked(const Ref<SceneObject>& cardGO, const std::string& cardType) {
    // The old card has to be saved before it is overwritten. Clicking one card twice leaves both
    // fields on that card.
    previousClickedCard = std::exchange(currentClickedCard, cardGO);
    OnUserClickedOnCardHandler.Raise(cardGO, cardType);
}

void BoardManager::RevealCards() {
    Log::Info("RevealCards");
    for (const auto& card : Cards()) {
        if (card->IsNearPlayer(playerPrefab, RevealRadius)) card->RevealCard();
    }
    EnableClickOnBoard(false);
    // The string names the method below, so the two must be renamed together.
    CallLater("CallRevealCardsActionEndHandler", RevealSeconds);
}

void BoardManager::CallRevealCardsActionEndHandler() {
    // Clicks come back before the event, so a listener that turns them off again has the last
    // word.
    EnableClickOnBoard(true);
    OnActionEndHandler.Raise("RevealCards");
}

Vec3 BoardManager::PawnPosition() const {
    return playerPrefab->GetTransform().Position();
}

std::pair<int, int> BoardManager::PawnCell() const {
    const Vec3 offset = PawnPosition() - firstCellPosition;
    // Rows run toward negative z, hence the minus. Rounding picks the nearest cell where
    // truncation alone would turn 1.98 into 1: a pawn one row spacing down z and two column
    // spacings up x is in cell {1, 2}.
    return {TruncateToInt(std::round(-offset.z / RowSpacing)), TruncateToInt(std::round(offset.x / ColumnSpacing))};
}

// Empty when the card is no neighbour, or when it or the pawn is null. Height is ignored, since
// the pawn stands above the cards.
std::string BoardManager::GetAdjacentDirection(const Ref<SceneObject>& card) const {
    if (!card || !playerPrefab) return {};
    const Vec3 offset = card->GetTransform().Position() - PawnPosition();
    for (const auto& [direction, x, z] : Neighbours) {
        if (std::abs(offset.x - x) < AdjacencyTolerance && std::abs(offset.z - z) < AdjacencyTolerance)
            return direction;
    }
    return {};
}

void BoardManager::MovePlayerOnCard(const Ref<SceneObject>& cardGO) {
    // SkipEffect passes no card and relies on this fallback. If no card was clicked either, the
    // direction is empty and TeleportPlayerOnCard does nothing.
    const Ref<SceneObject> card = cardGO ? cardGO : currentClickedCard;
    if (GetAdjacentDirection(card).empty()) {
        TeleportPlayerOnCard(card);
    } else {
        DragPlayerOnCard(card);
    }
}

void BoardManager::DragPlayerOnCard(const Ref<SceneObject>& cardGO) {
    if (playerPrefab && cardGO) StartRoutine(Walk(cardGO));
}

void BoardManager::TeleportPlayerOnCard(const Ref<SceneObject>& cardGO) {
    if (playerPrefab && cardGO) StartRoutine(Teleport(cardGO));
}

// The card is taken by value, because the routine goes on after the caller's reference may have
// ended.
Routine BoardManager::Walk(Ref<SceneObject> card) {
    RemoveIconOnCurrentCard();
    const Vec3 destination = card->GetTransform().Position();
    const Vec3 heading = (destination - PawnPosition()) * Vec3(1, 0, 1);
    // Normalizing a zero vector gives no direction, so a pawn already on the card skips the turn.
    if (glm::length(heading) > SamePlaceTolerance) {
        // The right-hand factor applies first: the model is corrected in its own space, then
        // turned to the heading.
        const Quat facing = RotationFacing(glm::normalize(heading)) * FromEuler(FacingCorrection);
        Tweens::Kill(playerPrefab->GetTransform());
        // The speed is in turns per second, whatever the angle: 4 makes the turn last 0.25
        // seconds.
        co_await Tweens::Rotate(playerPrefab->GetTransform(), facing, 1 / playerRotationSpeed).SetEase(Ease::OutSine);
    }

    BackgroundMusicPlayer::Try(&BackgroundMusicPlayer::PlaySfxMove);
    DimClickedCard();
    onWalk.Raise();
    co_await Tweens::Move(playerWithCamera->GetTransform(), destination + StandingOffset, WalkSeconds)
        .SetEase(Ease::OutSine);
    OnPlayerMovedToCard(card);
}

// With a renderer to fade, the whole takes 0.2 + 1 + 0.5 + 1 = 2.7 seconds, and listeners hear of
// the move only at the end.
Routine BoardManager::Teleport(Ref<SceneObject> card) {
    co_await Seconds(TeleportDelay);
    RemoveIconOnCurrentCard();
    BackgroundMusicPlayer::Try(&BackgroundMusicPlayer::PlaySfxRedMaterialize);
    co_await Dissolve(1);

    const Vec3 destination = card->GetTransform().Position() + StandingOffset;
    // Measured before the position changes, since CatchUp needs the jump just made to put the view
    // back where it was.
    const Vec3 jump = destination - playerWithCamera->GetTransform().Position();
    playerWithCamera->GetTransform().SetPosition(destination);
    CameraGlide::CatchUp(*playerWithCamera, jump, VanishedSeconds);
    // As long as the camera's glide, so the pawn reappears when the view has arrived.
    co_await Seconds(VanishedSeconds);

    BackgroundMusicPlayer::Try(&BackgroundMusicPlayer::PlaySfxRedVanish);
    co_await Dissolve(0);
    DimClickedCard();
    OnPlayerMovedToCard(card);
}

Routine BoardManager::Dissolve(float target) {
    if (!rend) {
        co_await NextFrame();
        co_return;
    }
    const Tween fade = Tweens::MaterialFloat(*rend, rend->OwnMaterial(), DissolveProperty, target, DissolveSeconds)
                           .SetEase(Ease::Linear);
    co_await fade;
}

void BoardManager::DimClickedCard() {
    // The clicked card, which differs from the destination when MovePlayerOnCard was given another
    // card.
    if (currentClickedCard) currentClickedCard->Get<CardController>()->SetGlow(false);
}

void BoardManager::OnPlayerMovedToCard(const Ref<SceneObject>& cardGO) {
    currentCard = cardGO->Get<CardController>();
    // A copy, since a listener may transform the card.
    const std::string cardType = currentCard->GetCardType();
    Log::Info("Player moved on card: {}", cardType);
    OnUserMovedOnCardHandler.Raise(cardType);
}

void BoardManager::RemoveIconOnCurrentCard() {
    if (currentClickedCard) outcomeManager->RemoveIconIfExist(currentClickedCard->Get<CardController>());
}
