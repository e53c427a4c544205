/*
 * Watches a running game and throws as soon as a rule is broken. Each load of a chapter attaches
 * listeners to its panels and resets what is remembered about it, so a referee must be made before
 * the chapter loads. Check compares each frame with what earlier ones left behind, such as the
 * pawn's card and the saved chapter. LeaveAlone runs frames until the game can take input. The
 * tally belongs to the caller and has to outlive the referee.
 */
#include "Endurance/Referee.h"

#include <algorithm>

#include "Engine/Ui/Button.h"
#include "Engine/Ui/UiQueries.h"
#include "Orvik/Localization/CardDeckManager.h"
#include "Scripts/DeadLockChecker.h"
#include "Scripts/Runs/ChapterExit.h"
#include "Scripts/UIBuff/UIBuffManager.h"
#include "Scripts/UICard/UICardManager.h"
#include "Scripts/UIPauseMenu/UIPauseMenuManager.h"
#include "Scripts/UIShop/UIShopManager.h"
#include "Support/ChapterTest.h"

using namespace Engine;
using Awaiting = RunManager::Awaiting;

namespace {

// Longer than any sequence of the game.
constexpr double PatienceSeconds = 90;
constexpr float StandingTolerance = 0.3f;
// A tap on the card's picture does nothing for this long after its popup appears. A little is left for rounding.
constexpr double PictureShutSeconds = 1 - 1e-4;

void Require(bool holds, const char* rule) {
    // The frame number goes into the message so that the moment can be found again in a repeated
    // round.
    if (!holds) throw std::runtime_error(fmt::format("in frame {}: {}", Time::Frame(), rule));
}

bool IsWithin(int value, int most) {
    return value >= 0 && value <= most;
}

bool IsOverlayOpen() {
    return ChapterTest::IsLoaded("Dialogue") || ChapterTest::IsLoaded("Tutorial");
}

std::string DeckCell(const CardController& card, const std::string& column) {
    const std::string id = BoardManager::GetCardIdInDeck(card.cardType);
    // A card that has no entry in the deck reads as empty in every column.
    return id.empty() ? "" : ChapterTest::Board().GetCardDeckManager().GetCardDeck(id, column);
}

}  // namespace

std::string MissingKeyFor(const CardController& card) {
    const std::string type = DeckCell(card, "type");
    const std::string key = type == "Door" || type == "Exit" ? DeckCell(card, "doorkey") : "";
    const auto keyCards = ChapterTest::Board().GetCardControllersByIds({key});
    // An empty key is returned as it is and means open. A key for which the board has no card
    // counts as missing, since no card of it can have been visited.
    return std::ranges::any_of(keyCards, [](const auto& keyCard) { return keyCard->isVisited; }) ? "" : key;
}

Referee::Referee(Tally& tally) : tally(tally) {
    Scenes().onLoaded.AddListener(this, [this](const Ref<Scene>& scene, LoadMode) { OnSceneLoaded(scene->Name()); });
}

void Referee::OnSceneLoaded(const std::string& name) {
    if (name == "MainMenu") ++tally["menus"];
    if (name == "Dialogue" || name == "Tutorial") ++tally["overlays"];
    if (name != "Run") return;

    ++tally["chapters begun"];
    loop = ChapterTest::First<RunManager>();
    hasProgressBeenSaved = false;
    loop->pauseMenuPanel->AddListenerPauseMenuPanelClosed(this, [this] { ++tally["pauses"]; });
    loop->uiManager->AddListenerOnUIActionEndEvent(this, [this](const std::string& action) { ++tally[action]; });
    // The time belongs to the previous chapter's popup and would be compared with a click in this
    // one.
    popupShownAt.reset();
    loop->uiManager->cardUI->AddListenerOnCloseButtonClickEvent(this, [this] {
        ++tally["popups closed by their picture"];
        // The listener only notes the breach, and the next Check throws. With a popup first seen
        // at 10.0, a click at 10.5 is too soon and one at 11.0 is not.
        wasPopupClosedTooSoon |= popupShownAt && Time::Now() - *popupShownAt < PictureShutSeconds;
    });
    for (const auto& ending : {loop->uiManager->deathPanel, loop->uiManager->specialDeathPanel, loop->thanksPanel,
                               loop->deadLockChecker->deadLockPanelUI}) {
        // Inactive buttons are included, because a panel that is still hidden has to be listened
        // to as well.
        for (const auto& button : ending->GetAllInChildren<Button>(Inactive::Include)) {
            button->onClick.AddListener(this, [this, ending] { ++tally["presses on " + ending->Name()]; });
        }
    }
}

void Referee::Check() {
    CheckScenes();
    // Runs before the return for a missing chapter, because the menu can change the saved chapter
    // too.
    CheckProgress();
    Require(IsWithin(PlayerPrefsManager::GetMusicVolume(), PlayerPrefsManager::MaxVolume) &&
                IsWithin(PlayerPrefsManager::GetSfxVolume(), PlayerPrefsManager::MaxVolume),
            "a volume is out of range");
    if (!loop) return;
    CheckPanels();
    CheckCardPopup();
    CheckValues();
    CheckPawn();
}

void Referee::CheckScenes() const {
    int overlays = 0;
    int stages = 0;
    for (const auto& scene : Scenes().Loaded()) {
        overlays += scene->Name() == "Dialogue" || scene->Name() == "Tutorial";
        stages += scene->Name() == "Run" || scene->Name() == "MainMenu";
    }
    Require(overlays <= 1, "two overlays are open");
    Require(stages <= 1, "two chapters or menus are loaded");
    // Besides a chapter that has gone, this catches an overlay opened without one.
    Require(overlays == 0 || loop, "an overlay has outlived its chapter");
}

void Referee::CheckPanels() const {
    const UIMainManager& ui = *loop->uiManager;
    // An open overlay counts as one panel, so together with any panel below it breaks the rule.
    int open = IsOverlayOpen();
    for (const SceneObject* panel : {&ui.cardUI->Object(), &ui.buffUI->Object(), &ui.shopUI->Object(),
                                     &ui.pauseMenuPanel->Object(), ui.deathPanel.Get(), ui.specialDeathPanel.Get(),
                                     loop->thanksPanel.Get(), loop->deadLockChecker->deadLockPanelUI.Get()}) {
        open += panel->IsActiveInScene();
    }
    Require(open <= 1, "two panels are open");
    Require(open == 0 || !loop->TakesTaps(), "the board takes taps behind a panel");
}

void Referee::CheckCardPopup() {
    const bool isShown = loop->uiManager->cardUI->Object().IsActiveSelf();
    if (!isShown) {
        popupShownAt.reset();
    } else if (!popupShownAt) {
        // Counts from the first Check that sees the popup and is kept while it stays open; hiding
        // it starts the count afresh.
        popupShownAt = Time::Now();
    }
    Require(!std::exchange(wasPopupClosedTooSoon, false),
            "the card's picture closed its popup within its first second");
}

void Referee::CheckValues() const {
    const UIPlayerManager& hud = *loop->uiPlayerManager;
    for (const int bar : {hud.GetCurrentPS(), hud.GetCurrentPF()}) {
        Require(IsWithin(bar, UIPlayerManager::FullBar), "a bar is out of range");
    }
    for (const int points : {hud.cPoints, hud.fPoints, hud.tPoints}) {
        Require(IsWithin(points, PlayerPrefsManager::MaxPoints), "points are out of range");
    }
    const Vec3 view = loop->cameraMover->GetTransform().Position();
    Require(glm::length(view) < 100, "the camera has left the board");
}

void Referee::CheckPawn() {
    const BoardManager& board = *loop->boardManager;
    const Ref<CardController> card = board.currentCard;
    if (!card) return;
    // The position is compared only while the board takes taps; between taps the pawn may still be
    // on its way.
    if (loop->TakesTaps()) {
        const Vec3 offset = board.playerPrefab->GetTransform().Position() - card->GetTransform().Position();
        Require(glm::length(offset) < StandingTolerance, "the pawn is not on its card");
    }
    // Leaves when the card is the one of the last Check. The first card of a chapter differs from
    // what was remembered, so it counts as a move and must pass the same two rules.
    if (std::exchange(cardUnderPawn, card) == card) return;

    ++tally["moves"];
    Require(card->isClickable && card->Object().IsActiveInScene(), "the pawn is on a card that was out of its reach");
    Require(MissingKeyFor(*card).empty(), "a lock was passed without its key");
}

void Referee::CheckProgress() {
    const Chapter now = Chapter::Saved();
    // The debug menu leads anywhere, and is gone by the end of that frame.
    const bool isDebugJump =
        std::exchange(isDebugMenuOpen, loop && loop->pauseMenuPanel->debugPanel->IsActiveInScene()) || isDebugMenuOpen;
    if (now == saved) return;
    // Tested against the old saved chapter, which MayGoOnTo reads, so saved may only be updated
    // afterwards.
    Require(isDebugJump || MayGoOnTo(now), "a chapter was skipped");
    saved = now;
    tally["debug jumps"] += isDebugJump;
    if (!loop || isDebugJump) return;
    // The flag is cleared when a chapter loads. A second change of the saved chapter before that
    // means that one chapter was ended twice.
    Require(!std::exchange(hasProgressBeenSaved, true), "a chapter was ended twice");
    ++tally["chapters ended"];
}

bool Referee::MayGoOnTo(Chapter next) const {
    // By a new game, and by the menu's hidden shortcut.
    if (!loop) return next == Chapter{} || next == LastChapter;

    const Ref<CardController> card = loop->boardManager->currentCard;
    // The first run's end is followed by chapter 1 of the last run, and no exit card is needed,
    // but the game must be awaiting nothing.
    if (saved == EndOfFirstRun) return next == Chapter{LastChapter.run, 1} && loop->Awaited() == Awaiting::Nothing;
    // Otherwise one step within the run, from an exit card: from {0, 1} to {0, 2}, but not to {0,
    // 3}.
    return next == Chapter{saved.run, saved.number + 1} && card && DeckCell(*card, "type") == "Exit";
}

void Referee::LeaveAlone(const std::function<void()>& runFrame) const {
    // The deadline is in game time, so runFrame has to let time pass, or the loop would not end. A
    // game that already waits runs no frame at all.
    for (const double deadline = Time::Now() + PatienceSeconds; !WaitsForInput(); runFrame()) {
        Require(Time::Now() < deadline, "left alone, the game does not come to take input");
    }
}

bool Referee::WaitsForInput() const {
    // In both cases another scene is on its way, so buttons that can still be reached do not
    // count.
    if (ChapterTest::IsLoaded("ChapterTitleScene") || ChapterExit::IsClaimed()) return false;
    if (!loop) return ChapterTest::IsLoaded("MainMenu") && !Ui::ReachableButtons().empty();

    const Awaiting awaited = loop->Awaited();
    if (awaited != Awaiting::Tap && awaited != Awaiting::Panel && awaited != Awaiting::Overlay &&
        awaited != Awaiting::Nothing) {
        return false;
    }
    // The HUD's buttons are always there, and only the pause button leads anywhere on its own.
    return std::ranges::any_of(Ui::ReachableButtons(), [this](const Ref<Button>& button) {
        // The pause button counts only while the board takes taps. If it and the rest of the HUD
        // are all that can be reached otherwise, the game is stuck.
        if (button == loop->uiManager->btnPause) return loop->TakesTaps();
        return !button->Object().GetInParents<UIPlayerManager>() && button != loop->uiManager->mainButton;
    });
}
