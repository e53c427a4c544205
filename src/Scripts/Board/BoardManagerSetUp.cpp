/*
 * Builds the board at the start from card objects already in the scene and the layout of the saved
 * chapter. OnStart sets the order: cells and the first cell's position are read before LayOutCards
 * hides or destroys any card, and without a layout no card is touched. Each cell then takes the
 * next card type from the layout's list. This fills the records used during play: hidden cards by
 * path, mutable and generated cards by name, keys, and the positions forbidden to the camera.
 * Wrong counts are logged but do not stop the layout.
 */
#include "Engine/Rendering/MeshRenderer.h"
#include "Orvik/Localization/CardDeckManager.h"
#include "Scripts/Board/BoardConfiguration.h"
#include "Scripts/Board/BoardManager.h"
#include "Scripts/Card/CardController.h"
#include "Scripts/Card/CardTypeString.h"
#include "Scripts/Runs/Chapter.h"
#include "Scripts/UIBuff/BuffMemoryManager.h"
#include "Scripts/UIShop/ShopItemMemoryManager.h"

using namespace Engine;

namespace {

// A tagged string has the pieces deck id, tag, name and argument.
enum TaggedPiece : std::size_t { TagPiece = 1, NamePiece, ArgumentPiece, TaggedPieceCount };

struct Layout {
    std::string name;
    // What the log puts before its complaint when the layout is missing.
    std::string logPrefix;
};

// A test board brings its own names; otherwise run 1, chapter 2 gives "Run1_Chapter2", which must
// equal the configuration's name exactly.
Layout LayoutOf(Chapter chapter) {
    if (const TestBoard* board = FindTestBoard(chapter))
        return {std::string(board->name), std::string(board->logName) + " "};
    return {fmt::format("Run{}_Chapter{}", chapter.run, chapter.number), ""};
}

// InitCard tests this before the deck types, so such a card never reaches the Buff, Shop or Key
// cases.
bool IsCustomIdentifier(std::string_view cardType) {
    using namespace CardTypeString;
    return !cardType.starts_with(DeckIdPrefix) && !Mentions(cardType, Hidden) && !Mentions(cardType, Mutable) &&
           !Mentions(cardType, Generated);
}

}  // namespace

void BoardManager::OnStart() {
    FindCells();
    ChooseLayout();
    // Teleport fades this renderer. If there is none, Dissolve merely waits a frame.
    if (playerPrefab) rend = playerPrefab->GetInChildren<MeshRenderer>();
    CheckCounts();
    if (boardConfig) LayOutCards();
}

void BoardManager::FindCells() {
    for (const auto& row : rowContainers) {
        auto& cards = cells.emplace_back();
        // Every child gets an entry, with or without a CardController, so a place in the row
        // equals the child's index and CheckCounts counts children.
        for (const auto& child : row->Object().Children()) cards.push_back(child->Get<CardController>());
    }
    // PawnCell measures from this position, so it must be taken before the layout can remove the
    // first card.
    if (const auto first = CardAt(0, 0)) firstCellPosition = first->GetTransform().Position();
}

void BoardManager::ChooseLayout() {
    keys.clear();
    const Chapter chapter = Chapter::Saved();
    if (chapter == LastChapter) SetEndGameCardStatus(false);

    const Layout layout = LayoutOf(chapter);
    for (const auto& configuration : boardConfigurations) {
        // Empty entries are passed over, and the first configuration with the right name settles
        // the search.
        if (!configuration || configuration->Name() != layout.name) continue;
        // Returning before boardConfig is assigned makes OnStart skip the layout.
        if (!configuration->fault.empty()) {
            Log::Error("{}, so the chapter has no board", configuration->fault);
            return;
        }
        boardConfig = configuration;
        Log::Info(">> SETTED board: {}", layout.name);
        return;
    }
    Log::Error("{}BoardConfiguration not found!", layout.logPrefix);
    Log::Warning("there is no file {}, so the chapter has no board", BoardConfiguration::Files.PathOf(layout.name));
}

// Needs a boardConfig; both callers run only once there is one.
std::string BoardManager::LayoutFile() const {
    return boardConfig->path.empty() ? "the layout " + boardConfig->Name() : boardConfig->path;
}

void BoardManager::CheckCounts() const {
    if (!boardConfig) {
        Log::Error("BoardConfiguration non assegnata!");
        return;
    }
    if (std::ssize(rowContainers) != boardConfig->rows) {
        Log::Error("Il numero di file assegnate ({}) non corrisponde al numero di righe ({})!",
                   rowContainers.empty() ? "null" : std::to_string(rowContainers.size()), boardConfig->rows);
    }
    std::int64_t found = 0;
    for (const auto& row : cells) found += std::ssize(row);
    // Widened before multiplying, so that a product beyond the range of int, such as 50000 by
    // 50000, stays correct.
    const std::int64_t expected = std::int64_t{boardConfig->rows} * boardConfig->columns;
    if (found != expected) {
        Log::Error("Il numero totale di carte trovate ({}) non corrisponde al numero atteso ({})!", found, expected);
        Log::Warning("{} lays out {} rows of {} cells", LayoutFile(), boardConfig->rows, boardConfig->columns);
    }
}

void BoardManager::LayOutCards() {
    forbiddenCardPositions.clear();
    const std::vector<std::string>& cardTypes = boardConfig->cardTypes;
    // Counts on across the rows: with four cells in a row, the third cell of the second row takes
    // cardTypes[6].
    std::size_t index = 0;
    for (const auto& row : rowContainers) {
        for (const auto& child : row->Object().Children()) {
            if (const auto card = child->Get<CardController>()) {
                // Cells beyond the end of the list get an empty type, which removes the card and
                // forbids its position.
                LayOutCell(*card, index < cardTypes.size() ? cardTypes[index] : "");
            } else {
                Log::Error("Il GameObject {} nella fila {} non ha un componente Card!", child->Name(),
                           row->Object().Name());
            }
            // Advances even past a child without a card, so that the cells after it keep their own
            // types.
            ++index;
        }
        // Raised after each row with the total so far; only the last call carries the full number
        // of keys.
        OnKeysLoaded.Raise(static_cast<int>(keys.size()));
    }
    if (index != cardTypes.size()) {
        Log::Error("{} has {} card types for {} cells.", LayoutFile(), cardTypes.size(), index);
    }
}

void BoardManager::LayOutCell(CardController& card, const std::string& cardType) {
    if (cardType.empty() || cardType == "EmptyNavigable") {
        // Both types remove the card, but "EmptyNavigable" leaves the camera free to rest there.
        if (cardType.empty()) forbiddenCardPositions.push_back(card.GetTransform().Position());
        // It stays until the end of the frame, for the bounds to be measured, but must not be seen.
        card.Object().SetActive(false);
        card.Object().Destroy();
        return;
    }

    std::vector<std::string> pieces = CardTypeString::Split(cardType);
    // Pads short types with empty pieces, so a type of one piece can still be indexed up to
    // ArgumentPiece.
    pieces.resize(TaggedPieceCount);
    const std::string& tag = pieces[TagPiece];
    if (tag == CardTypeString::Hidden) {
        card.Object().SetActive(false);
        forbiddenCardPositions.push_back(card.GetTransform().Position());
        // The argument is the card's key within its path. A second card with the same path and
        // argument replaces the first.
        hiddenCardsByPath[pieces[NamePiece]][pieces[ArgumentPiece]] = &card;
    } else if (tag == CardTypeString::Mutable || tag == CardTypeString::Generated) {
        // On failure the card is not initialised, so it gets neither a type nor a click listener.
        if (!FileChangingCard(card, pieces)) return;
    }
    InitCard(card, cardType);
}

// False when the pieces do not say what the card is to become.
bool BoardManager::FileChangingCard(CardController& card, const std::vector<std::string>& pieces) {
    const std::string& newId = pieces[ArgumentPiece];
    // Looked up now, so that missing data shows while the board is built and not when the effect
    // is played.
    MutableCardData change{&card, newId, cardDeckManager->GetCardDeck(newId, "type"), GetMaterialFromCardType(newId)};
    if (change.newCardType.empty() || !change.newCardMaterial) {
        Log::Error("Errore durante l'inizializzazione della carta {} '{}'. Dati incompleti.", pieces[TagPiece],
                   pieces[NamePiece]);
        return false;
    }
    const bool isPlaceholder = pieces[TagPiece] == CardTypeString::Generated;
    (isPlaceholder ? GeneratedCardsById : mutableCardsById)[pieces[NamePiece]] = std::move(change);
    // A placeholder stays out of sight, and RevealCard ignores it while inactive. A mutable card
    // remains visible as it is until transformed.
    if (isPlaceholder) card.Object().SetActive(false);
    return true;
}

void BoardManager::InitCard(CardController& card, const std::string& cardType) {
    const std::string id = GetCardIdInDeck(cardType);
    // Types without a deck id skip the lookup and get an empty deck type, which matches none of
    // the cases below.
    const std::string deckType = id.empty() ? "" : cardDeckManager->GetCardDeck(id, "type");
    card.InitCard(cardType, GetMaterialFromCardType(cardType), id, deckType);
    card.AddListenerOnCardClickedEvent(this, &BoardManager::OnSingleCardClicked);

    if (IsCustomIdentifier(cardType)) {
        Log::Info("Inizializzata carta con identificatore personalizzato: {}", cardType);
    } else if (deckType == "Buff") {
        Log::Info("Init card with Buff: {}", id);
        buffMemoryManager->GetBuffsForCard(id);
    } else if (deckType == "Shop") {
        Log::Info("Init card with Shop: {}", id);
        shopItemMemoryManager->GetItemsForCard(id);
    } else if (deckType == "Key") {
        Log::Info("Init card with Key: {}", id);
        // Collected here for the count that LayOutCards raises after the row.
        keys.push_back({id});
    }
}
