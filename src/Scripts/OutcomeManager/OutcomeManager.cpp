/*
 * Plays outcomes on the board as coroutines. A request checks its input and either raises the end
 * event right away or starts a sequence. The sequence takes the camera to the cards, changes them
 * and finishes in ReturnTo, which raises the event once the camera is back. Requests are neither
 * queued nor cancelled here, and the sequences share one camera, so a caller has to wait for the
 * event before it sends the next request.
 */
#include "Scripts/OutcomeManager/OutcomeManager.h"

#include <algorithm>

#include "Engine/Math/Numbers.h"
#include "Engine/Scenes/Template.h"
#include "Scripts/Camera/CameraMovementController.h"
#include "Scripts/Card/CardController.h"
#include "Scripts/Card/CardEnemyInfoSetter.h"
#include "Scripts/Card/MarkerIcons.h"
#include "Scripts/UIManager/UIMainManager.h"

using namespace Engine;

namespace {

// How long the player gets to look at each kind of change.
constexpr float FlippedCardSeconds = 1.5f;
constexpr float TransformedCardSeconds = 0.5f;
constexpr float GeneratedCardSeconds = 2;

// A null card counts as off the board, so one test lets a sequence skip both null and inactive
// cards.
bool IsOnTheBoard(const Ref<CardController>& card) {
    return card && card->Object().IsActiveSelf();
}

// Warns of everything that stands in the way of a transformation or a generation.
bool CanChange(std::string_view operation, const Ref<CardController>& card, bool mustBeActive, bool hasId, bool hasType,
               bool hasMaterial) {
    // Every test runs even after one has failed, so a single call logs all that is wrong with the
    // request.
    bool canChange = true;
    const auto require = [&](bool holds, std::string_view otherwise) {
        if (!holds) Log::Warning("{} failed: {}.", operation, otherwise);
        canChange = canChange && holds;
    };
    require(bool(card), "old card is null");
    // A null card passes this test because the one above has already reported it; otherwise a
    // transformation would also call it inactive.
    require(!card || IsOnTheBoard(card) == mustBeActive,
            mustBeActive ? "old card is not active in hierarchy" : "old card is already active in hierarchy");
    require(hasId, "new card ID is null");
    require(hasType, "new card type is null");
    require(hasMaterial, "new card material is null");
    return canChange;
}

}  // namespace

void OutcomeManager::Describe(Type<OutcomeManager>& type) {
    type.Field("cameraController", &OutcomeManager::cameraController)
        .Field("uiMainManager", &OutcomeManager::uiMainManager)
        .Field("revealDelay", &OutcomeManager::revealDelay)
        .Field("cameraMoveDuration", &OutcomeManager::cameraMoveDuration)
        .Field("fastCameraMoveDuration", &OutcomeManager::fastCameraMoveDuration)
        .Field("fadeDuration", &OutcomeManager::fadeDuration)
        .Field("delayAfterMove", &OutcomeManager::delayAfterMove)
        .Field("GenericIcon", &OutcomeManager::GenericIcon)
        .Field("BuffIcon", &OutcomeManager::BuffIcon)
        .Field("ExitIcon", &OutcomeManager::ExitIcon)
        .Field("floatAmplitude", &OutcomeManager::floatAmplitude)
        .Field("floatFrequency", &OutcomeManager::floatFrequency)
        .Field("buffIconRotationSpeed", &OutcomeManager::buffIconRotationSpeed);
}

void OutcomeManager::Refuse(std::string_view warning) {
    Log::Warning("{}", warning);
    OnEndofOutcomeCallback.Raise();
}

void OutcomeManager::RevealHiddenCards(const Cards& cards, Vec3 originPosition) {
    // all_of is true for an empty list, so that is refused here as well. One hidden card is enough
    // to start the sequence, which then walks the whole list, including cards already shown.
    if (std::ranges::all_of(cards, IsOnTheBoard)) {
        return Refuse("No hidden cards to reveal or all cards are already revealed.");
    }
    StartRoutine(RevealSequence(cards, originPosition));
}

void OutcomeManager::BuffEnemyCards(const std::vector<BuffedCard>& buffedCards, Vec3 originPosition) {
    if (buffedCards.empty()) return Refuse("No cards provided to buff.");
    StartRoutine(BuffEnemyCardsSequence(buffedCards, originPosition));
}

void OutcomeManager::RevealImportantCards(const Cards& cards, Vec3 originPosition) {
    if (cards.empty()) return Refuse("No important cards provided.");
    StartRoutine(RevealImportantSequence(cards, originPosition));
}

void OutcomeManager::TransformCard(const Ref<CardController>& oldCard, const std::optional<std::string>& newCardId,
                                   const std::optional<std::string>& newCardType, const Face& newCardMaterial,
                                   Vec3 originPosition) {
    if (!CanChange("Transform", oldCard, true, bool(newCardId), bool(newCardType), bool(newCardMaterial))) {
        return OnEndofOutcomeCallback.Raise();
    }
    // The two optionals can be dereferenced here because CanChange has found both filled.
    StartRoutine(TransformCardSequence(oldCard, *newCardId, *newCardType, newCardMaterial, originPosition));
}

void OutcomeManager::GenerateCard(const Ref<CardController>& oldCard, const std::optional<std::string>& newCardId,
                                  const std::optional<std::string>& newCardType, const Face& newCardMaterial,
                                  Vec3 originPosition) {
    // The `false` asks for the reverse of a transformation: the card must exist but still be
    // inactive.
    if (!CanChange("Generation", oldCard, false, bool(newCardId), bool(newCardType), bool(newCardMaterial))) {
        return OnEndofOutcomeCallback.Raise();
    }
    StartRoutine(GenerateCardSequence(oldCard, *newCardId, *newCardType, newCardMaterial, originPosition));
}

Routine OutcomeManager::VisitCard(Ref<CardController> card) {
    // The camera move and the pause after it lie between FadeIn and FadeOut. With the default
    // settings the four steps are given 0.5, 0.1, 0.5 and 0.5 seconds, 1.6 in all for each visit.
    co_await cameraController->FadeIn(fadeDuration);
    co_await cameraController->FocusOnSingle(&card->GetTransform(), fastCameraMoveDuration);
    co_await Seconds(delayAfterMove);
    co_await cameraController->FadeOut(fadeDuration);
}

Routine OutcomeManager::ReturnTo(Vec3 originPosition) {
    co_await cameraController->FadeIn(fadeDuration);
    co_await cameraController->MoveToPosition(originPosition, fastCameraMoveDuration);
    co_await Seconds(delayAfterMove);
    co_await cameraController->FadeOut(fadeDuration);
    // Raised last, when the camera is back, so a listener can start the next outcome from here. A
    // new sequence has to end in ReturnTo too, or whoever waits for the event is never called.
    OnEndofOutcomeCallback.Raise();
}

Routine OutcomeManager::RevealSequence(Cards cards, Vec3 originPosition) {
    Log::Info("Starting reveal sequence for hidden cards.");
    // RevealHiddenCards refuses an empty list, but this routine can also be started directly, and
    // front() needs a card.
    if (cards.empty()) {
        OnEndofOutcomeCallback.Raise();
        co_return;
    }
    co_await VisitCard(cards.front());
    cards.front()->Object().SetActive(true);
    co_await Seconds(revealDelay);
    cards.front()->RevealCard();
    co_await Seconds(FlippedCardSeconds);

    // The rest of the path comes face down.
    for (std::size_t index = 1; index < cards.size(); ++index) {
        // These cards are reached without a fade, at the slower cameraMoveDuration. By default
        // each one is given 0.7 + 0.5 seconds, so a path of three cards adds 2.4 seconds to the
        // time of the first.
        co_await cameraController->FocusOnSingle(&cards[index]->GetTransform(), cameraMoveDuration);
        cards[index]->Object().SetActive(true);
        co_await Seconds(revealDelay);
    }
    co_await ReturnTo(originPosition);
}

Routine OutcomeManager::BuffEnemyCardsSequence(std::vector<BuffedCard> buffedCards, Vec3 originPosition) {
    Log::Info("Starting to apply buffs to enemy cards.");
    for (const BuffedCard& buff : buffedCards) {
        if (!IsOnTheBoard(buff.card)) continue;
        // Old markers go first, since the buff icon is placed at the same spot on the card. A card
        // buffed twice therefore ends up with one buff icon.
        RemoveIconIfExist(buff.card);
        co_await VisitCard(buff.card);
        ApplyBuffToCard(buff.card, buff.buffValue);
        // The badge adds buffs up, while a registration replaces the one before.
        const int total = SaturatingAdd(uiMainManager->GetEnemyBuff(buff.cardId), buff.buffValue);
        // With 2 registered and 3 arriving, the badge is given 3 but the registration 5.
        uiMainManager->RegisterEnemyBuff(buff.cardId, total);
        MarkAsBuffed(*buff.card);
        co_await Seconds(revealDelay);
    }
    co_await ReturnTo(originPosition);
}

Routine OutcomeManager::RevealImportantSequence(Cards cards, Vec3 originPosition) {
    Log::Info("Starting reveal sequence for important cards.");
    for (const Ref<CardController>& card : cards) {
        if (!IsOnTheBoard(card)) continue;
        // A card that already carries one of these two markers gets neither a visit nor a second
        // icon.
        if (card->Object().FindChild(MarkerIcons::Generic) || card->Object().FindChild(MarkerIcons::Exit)) continue;
        co_await VisitCard(card);
        MarkCard(*card, card->GetCardType() == "Exit" ? *ExitIcon : *GenericIcon);
        co_await Seconds(revealDelay);
    }
    co_await ReturnTo(originPosition);
}

Routine OutcomeManager::TransformCardSequence(Ref<CardController> oldCard, std::string newCardId,
                                              std::string newCardType, Face newCardMaterial, Vec3 originPosition) {
    Log::Info("Starting card transformation sequence.");
    co_await VisitCard(oldCard);
    // A face-down card shows nothing of its change, so it is marked.
    if (!oldCard->isReveled && !oldCard->Object().FindChild(MarkerIcons::Generic)) MarkCard(*oldCard, *GenericIcon);
    co_await Seconds(revealDelay);
    // isReveled is read after the waits, so the card is changed with the face state it has at this
    // moment.
    oldCard->TrasformCard(newCardId, newCardType, newCardMaterial, oldCard->isReveled);
    co_await Seconds(TransformedCardSeconds);
    co_await ReturnTo(originPosition);
}

Routine OutcomeManager::GenerateCardSequence(Ref<CardController> oldCard, std::string newCardId,
                                             std::string newCardType, Face newCardMaterial, Vec3 originPosition) {
    Log::Info("Starting card genaration sequence.");
    co_await VisitCard(oldCard);
    co_await Seconds(revealDelay);
    // The camera visits the spot while the card is still inactive. No wait separates the
    // activation from the change, so both happen in the same step of the routine.
    oldCard->Object().SetActive(true);
    oldCard->TrasformCard(newCardId, newCardType, newCardMaterial, false);
    co_await Seconds(GeneratedCardSeconds);
    co_await ReturnTo(originPosition);
}

// A card without the setter only causes a warning; the buff sequence still registers the buff and
// marks the card.
void OutcomeManager::ApplyBuffToCard(const Ref<CardController>& card, int buffValue) {
    if (card->cardEnemyInfoSetter) {
        card->cardEnemyInfoSetter->ApplyTemporaryBuffToEnemy(buffValue);
    } else {
        Log::Warning("Card does not have CardEnemyInfoSetter component.");
    }
}
