/*
 * Looks up the board's cards, keys and extent, and records visits and collected keys. Card lookups
 * go through the grid of cells, which keeps the layout's order and holds null for an empty cell;
 * Cards() filters those out, so the searches built on it may dereference what they get.
 * Deactivating by position and measuring the bounds walk the scene's children instead, so their
 * indices follow the objects present. The bounds are worked out on first request and then kept.
 */
#include "Scripts/Board/BoardManager.h"

#include <algorithm>

#include "Engine/Rendering/Material.h"
#include "Orvik/Localization/CardDeckManager.h"
#include "Scripts/Board/BoardConfiguration.h"
#include "Scripts/Card/CardController.h"
#include "Scripts/Card/CardTypeString.h"
#include "Scripts/DeadLockChecker.h"
#include "Scripts/OutcomeManager/OutcomeManager.h"
#include "Scripts/UIBuff/BuffMemoryManager.h"
#include "Scripts/UIShop/ShopItemMemoryManager.h"

using namespace Engine;

namespace {

constexpr float BoundsHalfHeight = 0.5f;

}  // namespace

void BoardManager::Describe(Type<BoardManager>& type) {
    type.Inject(&BoardManager::Inject)
        .Field("playerWithCamera", &BoardManager::playerWithCamera)
        .Field("playerPrefab", &BoardManager::playerPrefab)
        .Field("cardImages", &BoardManager::cardImages)
        .Field("buffMemoryManager", &BoardManager::buffMemoryManager)
        .Field("shopItemMemoryManager", &BoardManager::shopItemMemoryManager)
        .Field("outcomeManager", &BoardManager::outcomeManager)
        .Field("deadLockChecker", &BoardManager::deadLockChecker)
        .Field("playerRotationSpeed", &BoardManager::playerRotationSpeed)
        .Field("currentClickedCard", &BoardManager::currentClickedCard)
        .Field("boardConfigurations", &BoardManager::boardConfigurations)
        .Field("boardConfig", &BoardManager::boardConfig)
        .Field("rowContainers", &BoardManager::rowContainers)
        .Field("endGameCard", &BoardManager::endGameCard)
        .Field("onWalk", &BoardManager::onWalk)
        .Method("CallRevealCardsActionEndHandler", &BoardManager::CallRevealCardsActionEndHandler)
        .Method("DeactiveCardInPosition", &BoardManager::DeactiveCardInPosition)
        .Method("DragPlayerOnCard", &BoardManager::DragPlayerOnCard)
        .Method("TeleportPlayerOnCard", &BoardManager::TeleportPlayerOnCard);
}

// An empty result means that the type does not begin with the deck prefix, which the material
// lookup takes as having no face of its own.
std::string BoardManager::GetCardIdInDeck(const std::string& cardFullType) {
    return cardFullType.starts_with(CardTypeString::DeckIdPrefix) ? CardTypeString::FirstPiece(cardFullType) : "";
}

std::shared_ptr<Material> BoardManager::GetMaterialFromCardType(const std::string& cardFullType) const {
    if (const std::string id = GetCardIdInDeck(cardFullType); !id.empty()) {
        for (const auto& face : cardImages) {
            if (face && face->Name() == id) return face;
        }
    }
    // Reached both by a type without a deck id and by an id that no face is named after, so the
    // first image serves as the fallback; null comes back only when there are no images or that
    // first entry is null.
    return cardImages.empty() ? nullptr : cardImages.front();
}

std::vector<Ref<CardController>> BoardManager::Cards() const {
    std::vector<Ref<CardController>> cards;
    for (const auto& row : cells) {
        std::ranges::copy_if(row, std::back_inserter(cards), [](const auto& card) { return bool(card); });
    }
    return cards;
}

Ref<CardController> BoardManager::CardAt(int row, int column) const {
    // The indices are checked while still signed, since a cast of -1 would give a huge index.
    // Columns are checked against their own row, as rows may differ in length.
    if (row < 0 || row >= std::ssize(cells)) return nullptr;
    const auto& cards = cells[static_cast<std::size_t>(row)];
    return column < 0 || column >= std::ssize(cards) ? nullptr : cards[static_cast<std::size_t>(column)];
}

std::vector<Ref<CardController>> BoardManager::GetCardControllersByIds(const std::vector<std::string>& cardIds) const {
    auto cards = Cards();
    // Goes by the cards rather than by the ids: the result keeps board order, a repeated id adds
    // nothing, and several cards sharing an id all stay.
    std::erase_if(cards,
                  [&](const auto& card) { return std::ranges::count(cardIds, card->GetCardObjectNameId()) == 0; });
    return cards;
}

Ref<CardController> BoardManager::FindCardByIdentifier(const std::string& identifier) const {
    for (const auto& card : Cards()) {
        // When several cards have the same type, the first in row order wins.
        if (card->GetCardType() == identifier) return card;
    }
    return nullptr;
}

void BoardManager::SetEndGameCardStatus(bool setInActiveStatus) {
    // True activates the card and false deactivates it.
    if (endGameCard) endGameCard->SetActive(setInActiveStatus);
}

void BoardManager::DeactiveCardInPosition(int row, int column) {
    Object().Child(row).Child(column).SetActive(false);
}

void BoardManager::SetCurrentCardAsVisited() {
    if (currentCard) currentCard->SetCardAsVisited();
}

bool BoardManager::IsCurrentCardVisited() const {
    return currentCard && currentCard->isVisited;
}

void BoardManager::CollectKey(const std::string& keyId) {
    const auto key = std::ranges::find(keys, keyId, &KeyData::Id);
    if (key == keys.end()) {
        Log::Warning("Key {} not found in the list.", keyId);
        return;
    }
    // Set before the event is raised, so that a listener asking HasObtainedKey already gets true.
    key->Obtained = true;
    OnKeyUnlocked.Raise();
    Log::Info("Key {} set to obtained.", keyId);
}

bool BoardManager::HasObtainedKey(const std::string& keyId) const {
    const auto key = std::ranges::find(keys, keyId, &KeyData::Id);
    return key != keys.end() && key->Obtained;
}

Bounds BoardManager::GetBoardBounds() {
    // Zero extents mark bounds not yet calculated. A calculation never leaves them zero, so later
    // calls return the kept value until CalculateBoardBounds is called again.
    if (boardBounds.extents == Vec3(0)) CalculateBoardBounds();
    return boardBounds;
}

// Needs a card in both the first and the last row, and takes the first and last cards as opposite
// corners of the board.
void BoardManager::CalculateBoardBounds() {
    const auto lastChildOf = [](const SceneObject& parent) { return &parent.Child(parent.ChildCount() - 1); };
    const Vec3 first = Object().Child(0).Child(0).GetTransform().Position();
    const Vec3 last = lastChildOf(*lastChildOf(Object()))->GetTransform().Position();
    const Vec3 span = glm::abs(last - first);

    // Positions are card centres, so half a spacing is added on each side. Three columns by two
    // rows span 6 by 4 between centres, giving extents of (6 + 3) / 2 = 4.5 and (4 + 4) / 2 = 4.
    boardBounds = {(first + last) / 2.f, {(span.x + ColumnSpacing) / 2, BoundsHalfHeight, (span.z + RowSpacing) / 2}};
    const auto& [center, extents] = boardBounds;
    Log::Info("Board bounds calculated: Center: ({:.2f}, {:.2f}, {:.2f}), Extents: ({:.2f}, {:.2f}, {:.2f})", center.x,
              center.y, center.z, extents.x, extents.y, extents.z);
}
