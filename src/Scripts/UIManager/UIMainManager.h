#pragma once

#include <functional>
#include <map>

#include "Engine/Tweens/Curve.h"
#include "Engine/Tweens/Tween.h"
#include "Scripts/UIManager/PanelFwd.h"

class BoardManager;
class BuffMemoryManager;
class ClickCollider;
class DeathManager;
class ShopItemMemoryManager;
class UIBuffManager;
class UICardManager;
class UIPauseMenuManager;
class UIShopManager;

// Runs the chapter's interface: the card popup, the buff and shop panels and their main button, the pause button and
// the death screens. Whatever it opens for a card ends exactly once, with one action name.
class UIMainManager : public Engine::Component {
public:
    // The enemy that teaches Fear: its popup darkens the other two approaches.
    static constexpr std::string_view FearLesson = "special_card30#dialogue7#Reveal#tutorial6";

    static void Describe(Engine::Type<UIMainManager>& type);

    void Inject(Orvik::Localization::UIManager& uiExcelManager) { UIManager = &uiExcelManager; }

    void AddListenerOnEnableUIManager(const Tracked* owner, std::function<void()> callback);
    void AddListenerOnDisableUIManager(const Tracked* owner, std::function<void()> callback);
    void AddListenerOnUIActionEndEvent(const Tracked* owner, std::function<void(const std::string&)> callback);

    bool IsUIActive() const;
    static bool IsSceneOnScreen(const std::string& sceneName);
    bool HasValidKeyForCard(const std::string& cardName, const std::string& doorKey) const;
    // Replaces an earlier value.
    void RegisterEnemyBuff(const std::string& cardName, int value);
    // 0 for an enemy that has none.
    int GetEnemyBuff(const std::string& cardName) const;
    void HidePlayerUI();
    void ShowPlayerUI();

    void ShowKeyUI(const std::string& cardName);
    void ShowItemUI(const std::string& cardName);
    void ShowEventUI(const std::string& cardName);
    void ShowExitUI(const std::string& cardName, const std::string& doorKey);
    void ShowDoorUI(const std::string& cardName, const std::string& doorKey);
    void ShowEnemyUI(const std::string& cardName, const std::string& specialBehaviour);
    void ShowBuffUI(const std::string& cardName);
    void ShowShopUI(const std::string& cardName);
    Routine ShowBuffUIWithDelay(std::string cardName, float delay);
    Routine ShowShopUIWithDelay(std::string cardName, float delay);
    void InitCardUI(const std::string& cardName, const std::string& mainButtonTxtIn, bool showCloseButton);
    void InitializeCardUICanvasGroup();
    Routine FadeInCardUI();
    Routine FadeOutCardUI();
    void CloseActiveUI();

    void OnKeyCollectButtonClick();
    void OnItemCollectButtonClick();
    void OnEventSeenButtonClick();
    void OnDoorSeenButtonClick();
    void OnExitButtonClick();
    void OnBuffButtonClick();
    void OnShopButtonClick();
    void SetEnableMainButtonBuff();
    void SetEnableMainButtonShop();

    void ResetMainButtonStatus(bool isHandlerDisable);
    void SetMainButtonOpacity(bool isOpaque);
    void SetMainButtonDefault();
    void SetMainButtonText(const std::string& text);
    void StartMainButtonBounceLoop();
    void StopMainButtonBounce();
    void SetPauseButtonVisibility(bool isVisible);
    void SetCloseButtonVisibility(bool isVisible);

    void OpenPauseMenuPanel();
    void ClosePauseMenuPanel();
    void ResetBtnPauseSprite();

    void SetEnableMainButtonAttack(char type);
    void OnEnemyBattleButtonClickWrapper();
    Routine OnEnemyBattleButtonClick();
    int GetScoreDifference() const;
    bool ResolveBattleAndGetResult();
    void OnBattleLost();

    void DecreasePointsForMove();
    // From the moment either death has begun.
    bool IsPlayerDead() const;
    void OpenDeathPanel();
    void OpenSpecialDeathPanel();
    void ShowDeathScreen();
    void ShowSpecialDeathScreen();

    Ref<DeathManager> deathManager;
    Ref<BoardManager> boardManager;
    Ref<ShopItemMemoryManager> shopItemMemoryManager;
    Ref<BuffMemoryManager> buffMemoryManager;
    Ref<Engine::Button> mainButton;
    Ref<Engine::Button> CloseBtn;
    Ref<Engine::MeshText> mainButtonTxt;
    Ref<Engine::MeshText> gainPFTxt;
    Ref<UICardManager> cardUI;
    Ref<UIBuffManager> buffUI;
    Ref<UIShopManager> shopUI;
    Ref<UIPlayerManager> playerUI;
    Ref<UIPauseMenuManager> pauseMenuPanel;
    Ref<SceneObject> deathPanel;
    Ref<SceneObject> specialDeathPanel;
    Ref<Engine::Image> mainButtonImage1;
    Ref<Engine::Image> mainButtonImage2;
    Ref<Engine::Button> btnPause;
    Ref<Engine::Image> btnPauseImage;
    // The pause button's picture while the menu is closed, then while it is open.
    std::vector<std::shared_ptr<Engine::Sprite>> imagesList;
    float cardUIFadeDuration = 0.5f;
    Engine::Curve cardUIFadeCurve = Engine::Curve::EaseInOut();
    Ref<ClickCollider> mainCollider;
    // Holds the main button and whatever else is shown only from a card's opening to its end.
    Ref<SceneObject> cardControls;
    // Says what the main button is waiting for.
    Ref<Engine::MeshText> hintTxt;
    std::string mainButtonID = "default";

private:
    using Handler = void (UIMainManager::*)();

    static constexpr const char* ConfrontLabel = "confront_button";

    void OnStart() override;

    void ShowAction(const std::string& cardName, const std::string& placeholder, const std::string& labelId,
                    Handler handler);
    void ShowLocked(const std::string& cardName);
    Routine HandOver(std::string cardName, float delay, Ref<SceneObject> panel);
    void OpenDoor(const std::string& action);
    // True for the first press only, and only while `shown` is active.
    bool BeginEnding(const Component& shown);
    Routine FadeOutAndEnd(std::string action);

    void EnableMainButton(const std::string& labelId, Handler handler);
    void ShowHint(const std::string& labelId);
    void SetPauseButtonRole(bool closesMenu);

    Routine WinBattle(char approach);
    // False when the player is dying already.
    bool BeginDying();

    Orvik::Localization::UIManager* UIManager = nullptr;
    Event<> OnEnableUIManagerHandler;
    Event<> OnDisableUIManagerHandler;
    Event<std::string> OnUIActionEndHandler;
    std::string currentCardName;
    bool mainButtonJustClicked = false;
    int enemiesCounter = 0;
    // The chosen approach, or 0.
    char attackStatsResult = 0;
    std::map<std::string, int> enemyBuffs;
    Engine::Tween mainButtonBounceTween;
    Ref<Engine::CanvasGroup> cardUICanvasGroup;
    Engine::RoutineHandle fadeInRoutine;
    Engine::RoutineHandle handOverRoutine;
    // From the press that ends the popup or panel until its reset.
    bool isEnding = false;
    bool isDying = false;
};
