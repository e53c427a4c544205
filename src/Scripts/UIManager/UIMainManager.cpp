/*
 * Wires the chapter's interface together and handles the pause button. At start it subscribes to
 * the panels and the board, so that a selection in a panel enables the main button and a game over
 * leads to the death panel. Other code follows the interface through three events: enabled,
 * disabled, and an action's end with its name. The pause button has a single role at a time,
 * opening or closing the menu, and swapping that role goes together with raising the enabled or
 * disabled event.
 */
#include "Scripts/UIManager/UIMainManager.h"

#include "Engine/Rendering/Sprite.h"
#include "Engine/Scenes/SceneList.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Label.h"
#include "Orvik/Localization/UIManager.h"
#include "Scripts/Board/BoardManager.h"
#include "Scripts/ClickCollider.h"
#include "Scripts/DeathManager.h"
#include "Scripts/UIBuff/BuffMemoryManager.h"
#include "Scripts/UIBuff/UIBuffManager.h"
#include "Scripts/UICard/UICardManager.h"
#include "Scripts/UIManager/UIPlayerManager.h"
#include "Scripts/UIPauseMenu/UIPauseMenuManager.h"
#include "Scripts/UIShop/ShopItemMemoryManager.h"
#include "Scripts/UIShop/UIShopManager.h"
#include "Scripts/Utils/BackgroundMusicPlayer.h"

using namespace Engine;

void UIMainManager::Describe(Type<UIMainManager>& type) {
    type.Inject(&UIMainManager::Inject)
        .Field("deathManager", &UIMainManager::deathManager)
        .Field("boardManager", &UIMainManager::boardManager)
        .Field("shopItemMemoryManager", &UIMainManager::shopItemMemoryManager)
        .Field("buffMemoryManager", &UIMainManager::buffMemoryManager)
        .Field("mainButton", &UIMainManager::mainButton)
        .Field("CloseBtn", &UIMainManager::CloseBtn)
        .Field("mainButtonTxt", &UIMainManager::mainButtonTxt)
        .Field("gainPFTxt", &UIMainManager::gainPFTxt)
        .Field("cardUI", &UIMainManager::cardUI)
        .Field("buffUI", &UIMainManager::buffUI)
        .Field("shopUI", &UIMainManager::shopUI)
        .Field("playerUI", &UIMainManager::playerUI)
        .Field("pauseMenuPanel", &UIMainManager::pauseMenuPanel)
        .Field("deathPanel", &UIMainManager::deathPanel)
        .Field("specialDeathPanel", &UIMainManager::specialDeathPanel)
        .Field("mainButtonImage1", &UIMainManager::mainButtonImage1)
        .Field("mainButtonImage2", &UIMainManager::mainButtonImage2)
        .Field("btnPause", &UIMainManager::btnPause)
        .Field("btnPauseImage", &UIMainManager::btnPauseImage)
        .Field("imagesList", &UIMainManager::imagesList)
        .Field("cardUIFadeDuration", &UIMainManager::cardUIFadeDuration)
        .Field("cardUIFadeCurve", &UIMainManager::cardUIFadeCurve)
        .Field("mainCollider", &UIMainManager::mainCollider)
        .Field("cardControls", &UIMainManager::cardControls)
        .Field("hintTxt", &UIMainManager::hintTxt)
        .Field("mainButtonID", &UIMainManager::mainButtonID)
        .Method("CloseActiveUI", &UIMainManager::CloseActiveUI)
        .Method("OnBattleLost", &UIMainManager::OnBattleLost)
        .Method("OpenPauseMenuPanel", &UIMainManager::OpenPauseMenuPanel)
        .Method("ClosePauseMenuPanel", &UIMainManager::ClosePauseMenuPanel)
        .Method("ShowPlayerUI", &UIMainManager::ShowPlayerUI)
        .Method("HidePlayerUI", &UIMainManager::HidePlayerUI)
        .Method("SetMainButtonText", &UIMainManager::SetMainButtonText)
        .Method("DecreasePointsForMove", &UIMainManager::DecreasePointsForMove);
}

// Runs once and expects the references used here to be set, as none of them is checked. The
// listeners are added without a matching removal, so a second call would register them twice.
void UIMainManager::OnStart() {
    InitializeCardUICanvasGroup();
    ResetMainButtonStatus(true);
    // Gives the pause button its first listener and its picture for the closed menu.
    SetPauseButtonRole(false);
    CloseBtn->onClick.AddListener(this, &UIMainManager::CloseActiveUI);

    shopUI->AddListenerOnCardSelected(this, [this] { SetEnableMainButtonShop(); });
    // The shop and buff panels report only that a card was selected, so each needs its own handler
    // to give the main button the right meaning.
    buffUI->AddListenerOnCardSelected(this, [this] { SetEnableMainButtonBuff(); });
    // Here the event carries the approach, which ends up in attackStatsResult and decides the
    // value the player fights with.
    playerUI->AddListenerOnSelectedAttackType(this, [this](char type) { SetEnableMainButtonAttack(type); });
    playerUI->AddListenerOnGameOverPanelOpened(this, [this] { OpenDeathPanel(); });
    pauseMenuPanel->AddListenerPauseMenuPanelClosed(this, [this] { ResetBtnPauseSprite(); });
    // These two listeners are owned by playerUI rather than by this object, because the board
    // calls straight into it.
    boardManager->AddListenerOnKeysLoaded(playerUI.Get(), &UIPlayerManager::EnableKeySlots);
    boardManager->AddListenerOnKeyUnlocked(playerUI.Get(), &UIPlayerManager::UpdateOneKeySlots);
    // The popup has its own close event besides CloseBtn; both lead to CloseActiveUI.
    cardUI->AddListenerOnCloseButtonClickEvent(this, [this] { CloseActiveUI(); });
}

void UIMainManager::AddListenerOnEnableUIManager(const Tracked* owner, std::function<void()> callback) {
    OnEnableUIManagerHandler.AddListener(owner, std::move(callback));
}

void UIMainManager::AddListenerOnDisableUIManager(const Tracked* owner, std::function<void()> callback) {
    OnDisableUIManagerHandler.AddListener(owner, std::move(callback));
}

// The callback receives the name of the action that ended. A won battle, for instance, sends
// "BattleWin", with the approach's letter appended when the card has an effect for it.
void UIMainManager::AddListenerOnUIActionEndEvent(const Tracked* owner,
                                                  std::function<void(const std::string&)> callback) {
    OnUIActionEndHandler.AddListener(owner, std::move(callback));
}

// Tutorials and dialogues count as interface too, though they are separate scenes rather than
// panels. deathPanel is the one reference here that may be unset.
bool UIMainManager::IsUIActive() const {
    return IsSceneOnScreen("Tutorial") || IsSceneOnScreen("Dialogue") || cardUI->Object().IsActiveSelf() ||
           buffUI->Object().IsActiveSelf() || shopUI->Object().IsActiveSelf() ||
           (deathPanel && deathPanel->IsActiveSelf()) || pauseMenuPanel->Object().IsActiveSelf();
}

bool UIMainManager::IsSceneOnScreen(const std::string& sceneName) {
    return static_cast<bool>(Scenes().Find(sceneName));
}

// An empty key means that no key is needed, and the board is then not asked. The card's name plays
// no part in the answer.
bool UIMainManager::HasValidKeyForCard(const std::string& /*cardName*/, const std::string& doorKey) const {
    return doorKey.empty() || boardManager->HasObtainedKey(doorKey);
}

void UIMainManager::HidePlayerUI() {
    playerUI->FadePlayerUI(false);
}

void UIMainManager::ShowPlayerUI() {
    playerUI->FadePlayerUI(true);
}

void UIMainManager::SetPauseButtonVisibility(bool isVisible) {
    btnPause->Object().SetActive(isVisible);
}

void UIMainManager::SetCloseButtonVisibility(bool isVisible) {
    CloseBtn->Object().SetActive(isVisible);
}

void UIMainManager::OpenPauseMenuPanel() {
    BackgroundMusicPlayer::Try(&BackgroundMusicPlayer::PlaySfxClick1);
    // Raised before the menu is activated, so a listener that calls IsUIActive at this point does
    // not yet see the pause menu.
    OnEnableUIManagerHandler.Raise();
    SetPauseButtonRole(true);
    pauseMenuPanel->Object().SetActive(true);
}

// Resets the button first and hides the menu second, so the disabled event is raised while the
// menu object is still active.
void UIMainManager::ClosePauseMenuPanel() {
    ResetBtnPauseSprite();
    pauseMenuPanel->Object().SetActive(false);
}

// Reached from ClosePauseMenuPanel and from the menu's own closed event, so that either way of
// closing gives the button back its opening role and tells the listeners.
void UIMainManager::ResetBtnPauseSprite() {
    SetPauseButtonRole(false);
    OnDisableUIManagerHandler.Raise();
}

// Called at start and then from within the button's own click, whose listeners it replaces.
void UIMainManager::SetPauseButtonRole(bool closesMenu) {
    // The old role must go first, or one click would run both the opening and the closing handler.
    // This clears listeners of other owners as well.
    btnPause->onClick.RemoveAllListeners();
    btnPause->onClick.AddListener(
        this, closesMenu ? &UIMainManager::ClosePauseMenuPanel : &UIMainManager::OpenPauseMenuPanel);
    // Index 1 is the open menu's picture, 0 the closed one's. If the list is too short, as with
    // one sprite when the menu opens, the present picture stays while the role still changes.
    const std::size_t picture = closesMenu ? 1 : 0;
    if (btnPauseImage && picture < imagesList.size()) btnPauseImage->sprite = imagesList[picture];
}
