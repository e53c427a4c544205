/*
 * Carries a card popup from its opening to its end. The Show methods fill the card through
 * InitCardUI, then either arm the main button or, for buffs and shops, start a routine that shows
 * the card for a while and swaps a panel in. Every ending must first pass BeginEnding, which
 * admits one at a time through isEnding. After that ResetMainButtonStatus clears the shared state,
 * and OnUIActionEndHandler is raised with the name of the action.
 */
#include "Engine/Ui/Button.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/Label.h"
#include "Scripts/Board/BoardManager.h"
#include "Scripts/UIBuff/BuffMemoryManager.h"
#include "Scripts/UIBuff/UIBuffManager.h"
#include "Scripts/UICard/UICardManager.h"
#include "Scripts/UIManager/CurveFade.h"
#include "Scripts/UIManager/UIMainManager.h"
#include "Scripts/UIManager/UIPlayerManager.h"
#include "Scripts/UIShop/ShopItemMemoryManager.h"
#include "Scripts/UIShop/UIShopManager.h"
#include "Scripts/Utils/BackgroundMusicPlayer.h"

using namespace Engine;

namespace {

// How long a buff or shop card is shown before its panel takes over.
constexpr float CardViewSeconds = 3;

}  // namespace

void UIMainManager::ShowKeyUI(const std::string& cardName) {
    ShowAction(cardName, "Collect!", "collect_button", &UIMainManager::OnKeyCollectButtonClick);
}

void UIMainManager::ShowItemUI(const std::string& cardName) {
    ShowAction(cardName, "Obtain!", "collect_button", &UIMainManager::OnItemCollectButtonClick);
}

void UIMainManager::ShowEventUI(const std::string& cardName) {
    ShowAction(cardName, "Continue!", "continue_button", &UIMainManager::OnEventSeenButtonClick);
}

void UIMainManager::ShowExitUI(const std::string& cardName, const std::string& doorKey) {
    if (!HasValidKeyForCard(cardName, doorKey)) return ShowLocked(cardName);
    ShowAction(cardName, "Open!", "open_button", &UIMainManager::OnExitButtonClick);
}

void UIMainManager::ShowDoorUI(const std::string& cardName, const std::string& doorKey) {
    if (!HasValidKeyForCard(cardName, doorKey)) return ShowLocked(cardName);
    ShowAction(cardName, "Go!", "open_button", &UIMainManager::OnDoorSeenButtonClick);
}

void UIMainManager::ShowAction(const std::string& cardName, const std::string& placeholder, const std::string& labelId,
                               Handler handler) {
    // This has to come before EnableMainButton, because InitCardUI strips the button's listeners.
    // The placeholder is soon replaced by the localized label.
    InitCardUI(cardName, placeholder, true);
    EnableMainButton(labelId, handler);
}

void UIMainManager::ShowLocked(const std::string& cardName) {
    // The empty text leaves the button faint and without a listener, so the close button is the
    // way out of a locked card.
    InitCardUI(cardName, "", true);
    ShowHint("locked_hint");
}

void UIMainManager::ShowBuffUI(const std::string& cardName) {
    buffUI->AssignBuffs(buffMemoryManager->GetBuffsForCard(cardName));
    handOverRoutine = StartRoutine(ShowBuffUIWithDelay(cardName, CardViewSeconds));
}

void UIMainManager::ShowShopUI(const std::string& cardName) {
    shopItemMemoryManager->GetItemsForCard(cardName);
    handOverRoutine = StartRoutine(ShowShopUIWithDelay(cardName, CardViewSeconds));
}

Routine UIMainManager::ShowBuffUIWithDelay(std::string cardName, float delay) {
    return HandOver(std::move(cardName), delay, &buffUI->Object());
}

Routine UIMainManager::ShowShopUIWithDelay(std::string cardName, float delay) {
    return HandOver(std::move(cardName), delay, &shopUI->Object());
}

// The name and the panel are taken by value because the routine goes on after its caller has
// returned, when a reference to the caller's string could dangle.
Routine UIMainManager::HandOver(std::string cardName, float delay, Ref<SceneObject> panel) {
    // No close button is offered while the card waits to be replaced; it appears together with the
    // panel.
    InitCardUI(cardName, "", false);
    ShowHint("wait_hint");
    co_await Seconds(delay);
    // The card must be inactive before the panel shows, since CloseActiveUI and FadeOutAndEnd go
    // by which object is active.
    co_await FadeOutCardUI();
    panel->SetActive(true);
    ShowHint("choice_hint");
    SetCloseButtonVisibility(true);
    SetPauseButtonVisibility(false);
}

void UIMainManager::InitCardUI(const std::string& cardName, const std::string& mainButtonTxtIn, bool showCloseButton) {
    BackgroundMusicPlayer::Try(&BackgroundMusicPlayer::PlaySfxUiCardOpen);
    OnEnableUIManagerHandler.Raise();
    SetPauseButtonVisibility(false);
    currentCardName = cardName;
    mainButton->onClick.RemoveAllListeners();
    // A text means there is something to press, so "" gives the faint button and "Open!" the
    // opaque one.
    SetMainButtonOpacity(!mainButtonTxtIn.empty());
    mainButtonTxt->text = mainButtonTxtIn;
    if (cardControls) cardControls->SetActive(true);
    SetCloseButtonVisibility(showCloseButton);
    cardUI->InitCardUI(cardName, GetEnemyBuff(cardName));
    // The handle is kept so that FadeOutCardUI can stop a fade-in that has not finished.
    fadeInRoutine = StartRoutine(FadeInCardUI());
}

// Both fades use cardUICanvasGroup without a check, so this has to run before the first card is
// shown.
void UIMainManager::InitializeCardUICanvasGroup() {
    if (cardUI) cardUICanvasGroup = cardUI->Object().GetOrAdd<CanvasGroup>();
}

Routine UIMainManager::FadeInCardUI() {
    // Set before the object is activated, so the card does not flash up at its old alpha.
    cardUICanvasGroup->alpha = 0;
    cardUI->Object().SetActive(true);
    co_await CurveFade(cardUICanvasGroup, cardUIFadeCurve, cardUIFadeDuration, true);
}

Routine UIMainManager::FadeOutCardUI() {
    // With both fades running, each would write the same alpha, and the card would flicker between
    // them.
    StopRoutine(fadeInRoutine);
    co_await CurveFade(cardUICanvasGroup, cardUIFadeCurve, cardUIFadeDuration, false);
    cardUI->Object().SetActive(false);
    playerUI->StopAllHighlighting();
}

void UIMainManager::OnKeyCollectButtonClick() {
    if (!BeginEnding(*cardUI)) return;
    // The key is collected at once, while currentCardName still names this card; listeners hear of
    // it only after the fade.
    boardManager->CollectKey(currentCardName);
    StartRoutine(FadeOutAndEnd("KeyCollected"));
}

void UIMainManager::OnItemCollectButtonClick() {
    if (BeginEnding(*cardUI)) StartRoutine(FadeOutAndEnd("ItemCollected"));
}

void UIMainManager::OnEventSeenButtonClick() {
    if (BeginEnding(*cardUI)) StartRoutine(FadeOutAndEnd("EventSeen"));
}

void UIMainManager::OnDoorSeenButtonClick() {
    OpenDoor("DoorSeen");
}

void UIMainManager::OnExitButtonClick() {
    OpenDoor("ExitClicked");
}

void UIMainManager::OpenDoor(const std::string& action) {
    // Being refused here also skips the sound, so a double click on a door plays it once.
    if (!BeginEnding(*cardUI)) return;
    BackgroundMusicPlayer::Try(&BackgroundMusicPlayer::PlaySfxDoorOpen);
    StartRoutine(FadeOutAndEnd(action));
}

void UIMainManager::SetEnableMainButtonBuff() {
    EnableMainButton("buff_button", &UIMainManager::OnBuffButtonClick);
}

void UIMainManager::SetEnableMainButtonShop() {
    EnableMainButton("shop_button", &UIMainManager::OnShopButtonClick);
}

void UIMainManager::OnBuffButtonClick() {
    if (!BeginEnding(*buffUI)) return;
    // The reset comes before the event, so whatever a listener opens in answer to "BuffClicked" is
    // not cleared again afterwards. It also hides the buff panel, which goes without a fade.
    ResetMainButtonStatus(true);
    buffUI->StatsUpdate();
    OnUIActionEndHandler.Raise("BuffClicked");
}

void UIMainManager::OnShopButtonClick() {
    if (!BeginEnding(*shopUI)) return;
    ResetMainButtonStatus(true);
    shopUI->ExecutePurchase();
    OnUIActionEndHandler.Raise("ShopClicked");
}

void UIMainManager::CloseActiveUI() {
    // The tests stop at the first object that is active: with the card hidden and the buff panel
    // up, the first call fails, the second claims the ending and the shop is not asked. If nothing
    // is shown, or an ending is under way, all three fail and nothing happens.
    if (!BeginEnding(*cardUI) && !BeginEnding(*buffUI) && !BeginEnding(*shopUI)) return;
    BackgroundMusicPlayer::Try(&BackgroundMusicPlayer::PlaySfxUiBackCloseAbort);
    // The approach boxes must not arm the main button again while the popup fades.
    playerUI->ResetAttackEffects();
    StartRoutine(FadeOutAndEnd("CloseButtonClicked"));
}

// Claims the ending for the object that is shown. A true answer obliges the caller to reach
// ResetMainButtonStatus, which clears isEnding; until then each further click or close is refused.
bool UIMainManager::BeginEnding(const Component& shown) {
    if (isEnding || !shown.Object().IsActiveSelf()) return false;
    isEnding = true;
    // A hand-over that is still waiting would otherwise open its panel after the popup has ended.
    StopRoutine(handOverRoutine);
    return true;
}

// The buff and shop panels have no fade: they go at once.
Routine UIMainManager::FadeOutAndEnd(std::string action) {
    if (cardUI->Object().IsActiveSelf()) co_await FadeOutCardUI();
    ResetMainButtonStatus(true);
    OnUIActionEndHandler.Raise(action);
}
