#pragma once

#include <functional>

#include "Scripts/UIManager/PanelFwd.h"

class UICardStatsController;
class UIOutcomeGraphicController;

// The content of the card popup: picture, title, a balloon that comes and goes, and for an enemy its strength and the
// outcomes already won.
class UICardManager : public Engine::Component {
public:
    static void Describe(Engine::Type<UICardManager>& type);

    void Inject(Orvik::Localization::CardDeckManager& deckManager) { cardDeckManager = &deckManager; }

    void InitCardUI(const std::string& cardName, int buffValue);
    std::shared_ptr<Engine::Sprite> GetSpriteFromCardName(const std::string& cardName) const;
    void SetCardImage(std::shared_ptr<Engine::Sprite> img);
    void SetCardTitle(const std::string& cardName);
    void SetBalloonText(const std::string& cardName);
    void SetStats(const std::string& cardName, int buffValue);
    const std::string& GetCurrentCardName() const { return currentCardName; }
    std::string GetCurrentCardStrenghtValue() const;
    void StopHighlightEnemyStat();

    // These replace the colours of a row whole.
    void SetContainersDark(bool dark) { SetContainersDarkEach(dark, dark, dark); }
    void SetContainersDarkEach(bool isTdark, bool isFdark, bool isCdark);
    static void SetContainerDark(const Ref<SceneObject>& container, bool dark);
    void HighlightOutcome(char outcomeTypeKey);
    void HideOutcomeHighlights() { HighlightOutcome(0); }
    void SetOutCome(const std::string& cardName, const std::string& outcomeTypeKey = {});
    // Remembers the current card's outcome for this approach.
    void UpdateOutcome(char attackType);
    // The column is "outcome" followed directly by `val`.
    std::string GetCurrentCardOutcomeForValue(const std::string& val) const;

    void ResetDissolve();
    void ApplyDissolveMaterialToCard();
    // Calls back at once when there is nothing to dissolve with.
    void PlayDissolveAnimation(float duration, std::function<void()> onComplete);
    void PlayCardBattleAnim();

    void AddListenerOnCloseButtonClickEvent(const Tracked* owner, std::function<void()> callback);
    void AddListenerOnActionEndEvent();
    void EnableClickUICardClick();
    void OnClickUICardClick();
    void FadeBalloon();

    Ref<UICardStatsController> statsController;
    Ref<SceneObject> cardObj;
    Ref<Engine::Image> cardImage;
    Ref<Engine::MeshText> balloonTxt;
    Ref<Engine::MeshText> cardTitleTxt;
    Ref<SceneObject> outcomeContainer;
    Ref<Engine::MeshText> outcomeTxtC;
    Ref<Engine::MeshText> outcomeTxtF;
    Ref<Engine::MeshText> outcomeTxtT;
    Ref<UIOutcomeGraphicController> outcomeGraphicC;
    Ref<UIOutcomeGraphicController> outcomeGraphicF;
    Ref<UIOutcomeGraphicController> outcomeGraphicT;
    Ref<SceneObject> balloonContainer;
    Ref<SceneObject> closeButton;
    std::shared_ptr<Engine::Material> dissolveMaterial;
    Ref<Engine::MeshText> rewardText;
    Ref<Engine::MeshText> strenghtText;
    Ref<Engine::MeshText> cardTitle;
    Ref<SceneObject> TContainer;
    Ref<SceneObject> FContainer;
    Ref<SceneObject> CContainer;
    std::vector<std::shared_ptr<Engine::Sprite>> cardImages;
    // Holds title, picture and balloon. For a card without outcomes it moves and grows into the room of their rows.
    Ref<Engine::RectTransform> cardView;
    Vec2 loneCardPosition{0};
    float loneCardScale = 1;

private:
    void OnEnable() override;
    void OnDisable() override;

    void ShowBalloon(bool visible);

    Orvik::Localization::CardDeckManager* cardDeckManager = nullptr;
    std::string currentCardName;
    Event<> OnCloseButtonClickHandler;
};
