#pragma once

#include <functional>
#include <map>
#include <utility>

#include "Engine/Engine.h"

namespace Engine {
class Material;
class MeshRenderer;
}  // namespace Engine

namespace Orvik::Localization {
class CardDeckManager;
}

class BoardConfiguration;
class BuffMemoryManager;
class CardController;
class DeadLockChecker;
class OutcomeManager;
class ShopItemMemoryManager;
struct BuffedCard;

// What the card of a cell becomes when an outcome effect transforms or generates it.
struct MutableCardData {
    Ref<CardController> oldCard;
    std::string newCardIdInDeck;
    std::string newCardType;
    std::shared_ptr<Engine::Material> newCardMaterial;
};

// Owns the cards of a chapter: lays them out, reveals them, moves the pawn over them and picks the cards that an
// outcome effect acts on. Its children are the rows.
class BoardManager : public Engine::Component {
public:
    struct KeyData {
        std::string Id;
        bool Obtained = false;
    };

    // The distance between neighbouring cells along world x and world z.
    static constexpr float ColumnSpacing = 3;
    static constexpr float RowSpacing = 4;

    static void Describe(Engine::Type<BoardManager>& type);

    void Inject(Orvik::Localization::CardDeckManager& deckManager) { cardDeckManager = &deckManager; }
    Orvik::Localization::CardDeckManager& GetCardDeckManager() const { return *cardDeckManager; }

    // Each takes an owner, and a method of it or any callable.
    template <class Owner, class Callback>
    void AddListenerOnActionEndEvent(Owner* owner, Callback callback) {
        OnActionEndHandler.AddListener(owner, std::move(callback));
    }
    template <class Owner, class Callback>
    void AddListenerOnUserMovedOnCardEvent(Owner* owner, Callback callback) {
        OnUserMovedOnCardHandler.AddListener(owner, std::move(callback));
    }
    template <class Owner, class Callback>
    void AddListenerOnUserClickedOnCardEvent(Owner* owner, Callback callback) {
        OnUserClickedOnCardHandler.AddListener(owner, std::move(callback));
    }
    template <class Owner, class Callback>
    void AddListenerOnKeysLoaded(Owner* owner, Callback callback) {
        OnKeysLoaded.AddListener(owner, std::move(callback));
    }
    template <class Owner, class Callback>
    void AddListenerOnKeyUnlocked(Owner* owner, Callback callback) {
        OnKeyUnlocked.AddListener(owner, std::move(callback));
    }

    // The cards and keys.
    static std::string GetCardIdInDeck(const std::string& cardFullType);
    std::shared_ptr<Engine::Material> GetMaterialFromCardType(const std::string& cardFullType) const;
    // Every card under the rows, active or not, row after row.
    std::vector<Ref<CardController>> Cards() const;
    int RowCount() const { return static_cast<int>(cells.size()); }
    int ColumnCount(int row) const { return static_cast<int>(cells.at(static_cast<std::size_t>(row)).size()); }
    // By the cell's place in the layout; null where there is no card.
    Ref<CardController> CardAt(int row, int column) const;
    // The row and column of the cell nearest to the pawn.
    std::pair<int, int> PawnCell() const;
    std::vector<Ref<CardController>> GetCardControllersByIds(const std::vector<std::string>& cardIds) const;
    Ref<CardController> FindCardByIdentifier(const std::string& identifier) const;
    void SetEndGameCardStatus(bool setInActiveStatus);
    // Counts the objects that are left, which is not the layout's column once empty cells are gone.
    void DeactiveCardInPosition(int row, int column);
    void SetCurrentCardAsVisited();
    bool IsCurrentCardVisited() const;
    Ref<SceneObject> GetCurrentClickedCard() const { return currentClickedCard; }
    void CollectKey(const std::string& keyId);
    bool HasObtainedKey(const std::string& keyId) const;

    // Where the camera may go.
    const std::vector<Vec3>& GetForbiddenPositions() const { return forbiddenCardPositions; }
    Engine::Bounds GetBoardBounds();
    void CalculateBoardBounds();

    // Taps and reveals. While a chapter is played, the run loop has the last word on the tap switch.
    void EnableClickOnBoard(bool setActive);
    bool IsClickOnBoardEnabled() const { return isClickOnBoardEnabled; }
    void OnSingleCardClicked(const Ref<SceneObject>& cardGO, const std::string& cardType);
    // For a listener that turns the tap down: the card tapped before is the tapped card again.
    void ForgetLastClick() { currentClickedCard = previousClickedCard; }
    void RevealCards();
    void CallRevealCardsActionEndHandler();

    // Moves. Without a card, MovePlayerOnCard takes the one last tapped.
    std::string GetAdjacentDirection(const Ref<SceneObject>& card) const;
    void MovePlayerOnCard(const Ref<SceneObject>& cardGO = {});
    void DragPlayerOnCard(const Ref<SceneObject>& cardGO);
    void TeleportPlayerOnCard(const Ref<SceneObject>& cardGO);
    void OnPlayerMovedToCard(const Ref<SceneObject>& cardGO);
    void RemoveIconOnCurrentCard();

    // Outcome effects. The first two end in the outcome player's end event or, on a miss, in a move of the pawn.
    void ExecuteOutcomeCardEffect(char outcomeType);
    void RevealDoorHiddenCards(const std::string& pathId);
    // False when nothing was started, and no end event will come.
    bool TransformCardByIdentifier(const std::string& identifier, const std::string& newCardId);
    std::vector<std::pair<Ref<CardController>, int>> ParseBuffEnemyCardsReward(const std::string& reward) const;

    Ref<SceneObject> playerWithCamera;
    Ref<SceneObject> playerPrefab;
    Ref<Engine::MeshRenderer> rend;
    Event<std::string> OnActionEndHandler;
    Event<std::string> OnUserMovedOnCardHandler;
    Event<Ref<SceneObject>, std::string> OnUserClickedOnCardHandler;
    Event<int> OnKeysLoaded;
    Event<> OnKeyUnlocked;
    std::vector<std::shared_ptr<Engine::Material>> cardImages;
    Ref<BuffMemoryManager> buffMemoryManager;
    Ref<ShopItemMemoryManager> shopItemMemoryManager;
    Ref<OutcomeManager> outcomeManager;
    Ref<DeadLockChecker> deadLockChecker;
    float playerRotationSpeed = 5;
    // By path, then by order as text: "10" comes before "2".
    std::map<std::string, std::map<std::string, Ref<CardController>>> hiddenCardsByPath;
    std::map<std::string, MutableCardData> mutableCardsById;
    std::map<std::string, MutableCardData> GeneratedCardsById;
    Ref<SceneObject> currentClickedCard;
    std::vector<std::shared_ptr<BoardConfiguration>> boardConfigurations;
    std::vector<KeyData> keys;
    std::shared_ptr<BoardConfiguration> boardConfig;
    std::vector<Ref<Engine::Transform>> rowContainers;
    Ref<CardController> currentCard;
    Orvik::Localization::CardDeckManager* cardDeckManager = nullptr;
    std::vector<Vec3> forbiddenCardPositions;
    Engine::Bounds boardBounds;
    Ref<SceneObject> endGameCard;
    // When the pawn sets off on foot, for the scene to animate its steps.
    Event<> onWalk;

protected:
    void OnStart() override;

private:
    void FindCells();
    void ChooseLayout();
    void CheckCounts() const;
    // The file of the chosen layout, for messages.
    std::string LayoutFile() const;
    void LayOutCards();
    void LayOutCell(CardController& card, const std::string& cardType);
    bool FileChangingCard(CardController& card, const std::vector<std::string>& pieces);
    void InitCard(CardController& card, const std::string& cardType);

    Routine Walk(Ref<SceneObject> card);
    Routine Teleport(Ref<SceneObject> card);
    Routine Dissolve(float target);
    void DimClickedCard();

    void BuffEnemies(const std::string& parameter);
    void MarkImportantCards(const std::string& parameter);
    void UnlockHiddenPath(const std::string& path);
    void TransformMutableCard(const std::string& id);
    void GeneratePlaceholderCard(const std::string& id);
    std::vector<Ref<CardController>> HiddenCardsOf(const std::string& path) const;
    void SkipEffect(const std::string& warning);
    std::vector<BuffedCard> ParseBuffs(const std::string& entries, char separator) const;
    Vec3 PawnPosition() const;

    // One for each cell of each row, in the layout's order; null where there is no card.
    std::vector<std::vector<Ref<CardController>>> cells;
    Vec3 firstCellPosition{0};
    Ref<SceneObject> previousClickedCard;
    bool isClickOnBoardEnabled = true;
};
