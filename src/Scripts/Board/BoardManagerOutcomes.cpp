/*
 * Carries out the effect that a card's outcome has on the board. ExecuteOutcomeCardEffect reads an
 * effect name and a parameter from the deck under the clicked card's id, and the method for that
 * effect turns the parameter into cards and hands them to outcomeManager with the pawn's position.
 * When an effect is unknown or finds no cards, SkipEffect logs why and moves the pawn to the
 * clicked card instead. Clicks are turned off before an effect starts, and no method here turns
 * them on again.
 */
#include "Engine/Math/Numbers.h"
#include "Engine/Unicode/Unicode.h"
#include "Orvik/Localization/CardDeckManager.h"
#include "Scripts/Board/BoardManager.h"
#include "Scripts/Card/CardController.h"
#include "Scripts/DeadLockChecker.h"
#include "Scripts/OutcomeManager/OutcomeManager.h"

using namespace Engine;
using Unicode::Split;

void BoardManager::ExecuteOutcomeCardEffect(char outcomeType) {
    Log::Info("ExecuteOutcomeCardEffect: {}", outcomeType);
    EnableClickOnBoard(false);

    std::string effect;
    std::string parameter;
    // For 'C' the deck is asked for "outcome C effect" and "outcome C parameter". Any other letter
    // leaves both strings empty and so ends in SkipEffect.
    if (outcomeType == 'C' || outcomeType == 'F' || outcomeType == 'T') {
        const std::string id = currentClickedCard->Get<CardController>()->GetCardObjectNameId();
        effect = cardDeckManager->GetCardDeck(id, fmt::format("outcome {} effect", outcomeType));
        parameter = cardDeckManager->GetCardDeck(id, fmt::format("outcome {} parameter", outcomeType));
    }

    // Names are compared letter for letter with the deck's text, so a spelling changed on one side
    // only falls through to the last branch.
    if (effect == "BuffEnemyCards") {
        BuffEnemies(parameter);
    } else if (effect == "RevealImportantCards") {
        MarkImportantCards(parameter);
    } else if (effect == "RevealHiddenCards") {
        UnlockHiddenPath(parameter);
    } else if (effect == "TrasformCard") {
        TransformMutableCard(parameter);
    } else if (effect == "GenerateCard") {
        GeneratePlaceholderCard(parameter);
    } else {
        SkipEffect("Unknown outcome effect: " + effect);
    }
}

void BoardManager::SkipEffect(const std::string& warning) {
    Log::Warning("{}", warning);
    MovePlayerOnCard();
}

// Reads entries of the form id#value. With ';' as separator, "a#2;b;c#1#3" can give a buff only
// for a, as the others do not have exactly two parts. Bad entries and ids without a card are
// dropped silently, and if several cards share an id only the first is buffed.
std::vector<BuffedCard> BoardManager::ParseBuffs(const std::string& entries, char separator) const {
    std::vector<BuffedCard> buffs;
    for (const std::string& entry : Split(entries, separator)) {
        const std::vector<std::string> parts = Split(entry, '#');
        const std::optional<int> value = parts.size() == 2 ? ParseInt(parts[1]) : std::nullopt;
        if (!value) continue;
        const auto cards = GetCardControllersByIds({parts[0]});
        if (!cards.empty()) buffs.push_back({cards.front(), *value, parts[0]});
    }
    return buffs;
}

std::vector<std::pair<Ref<CardController>, int>> BoardManager::ParseBuffEnemyCardsReward(
    const std::string& reward) const {
    std::vector<std::pair<Ref<CardController>, int>> pairs;
    // Rewards separate their entries with commas, outcome parameters with semicolons; the entries
    // themselves are alike.
    for (const BuffedCard& buff : ParseBuffs(reward, ',')) pairs.emplace_back(buff.card, buff.buffValue);
    return pairs;
}

void BoardManager::BuffEnemies(const std::string& parameter) {
    const std::vector<BuffedCard> buffs = ParseBuffs(parameter, ';');
    if (buffs.empty()) return SkipEffect("Nessuna carta nemica trovata o buff non valido.");
    outcomeManager->BuffEnemyCards(buffs, PawnPosition());
}

void BoardManager::MarkImportantCards(const std::string& parameter) {
    const auto cards = GetCardControllersByIds(Split(parameter, ';'));
    if (cards.empty()) return SkipEffect("Nessuna carta importante trovata nella board.");
    outcomeManager->RevealImportantCards(cards, PawnPosition());
}

// An unknown path gives an empty list, which RevealDoorHiddenCards treats as nothing to reveal.
std::vector<Ref<CardController>> BoardManager::HiddenCardsOf(const std::string& path) const {
    std::vector<Ref<CardController>> cards;
    if (const auto found = hiddenCardsByPath.find(path); found != hiddenCardsByPath.end()) {
        for (const auto& [order, card] : found->second) cards.push_back(card);
    }
    return cards;
}

// What a door does, and more: the camera may rest on the path, and the deadlock check hears of it.
void BoardManager::UnlockHiddenPath(const std::string& path) {
    // Cells are freed by comparing exact positions with those LayOutCell stored, so a hidden card
    // must not have moved since the layout.
    if (hiddenCardsByPath.contains(path)) {
        for (const auto& card : HiddenCardsOf(path))
            std::erase(forbiddenCardPositions, card->GetTransform().Position());
        deadLockChecker->AddUnlockedPath(path);
    }
    RevealDoorHiddenCards(path);
}

void BoardManager::RevealDoorHiddenCards(const std::string& pathId) {
    const auto cards = HiddenCardsOf(pathId);
    // Unknown paths from UnlockHiddenPath are also reported here, which is why it calls this
    // method even when it found nothing.
    if (cards.empty()) return SkipEffect("Nessuna carta nascosta trovata per il percorso: " + pathId);
    outcomeManager->RevealHiddenCards(cards, PawnPosition());
}

void BoardManager::TransformMutableCard(const std::string& id) {
    // Checked first because at() throws on a missing id. The entry stays in the map after use.
    if (!mutableCardsById.contains(id)) return SkipEffect("Carta mutabile non trovata per ID: " + id);
    const auto& [card, newId, newType, face] = mutableCardsById.at(id);
    outcomeManager->TransformCard(card, newId, newType, face, PawnPosition());
}

void BoardManager::GeneratePlaceholderCard(const std::string& id) {
    if (!GeneratedCardsById.contains(id)) return SkipEffect("Carta Generate non trovata per ID: " + id);
    // The id, type and face were looked up by FileChangingCard during the layout, so the effect
    // needs only the entry's name.
    const auto& [card, newId, newType, face] = GeneratedCardsById.at(id);
    outcomeManager->GenerateCard(card, newId, newType, face, PawnPosition());
}

// Unlike the effects above, a failure does not move the pawn; the caller learns of it from the
// result. True means the change was handed to outcomeManager.
bool BoardManager::TransformCardByIdentifier(const std::string& identifier, const std::string& newCardId) {
    const auto oldCard = FindCardByIdentifier(identifier);
    if (!oldCard) {
        Log::Warning("Nessuna carta trovata con identificatore: {}", identifier);
        return false;
    }
    const std::string newType = cardDeckManager->GetCardDeck(newCardId, "type");
    const auto face = GetMaterialFromCardType(newCardId);
    if (newType.empty() || !face) {
        Log::Error("Errore: dati incompleti per la carta {}", newCardId);
        return false;
    }
    // Only after all checks, so that a failed call leaves the board's clicks as they were.
    EnableClickOnBoard(false);
    outcomeManager->TransformCard(oldCard, newCardId, newType, face, PawnPosition());
    return true;
}
