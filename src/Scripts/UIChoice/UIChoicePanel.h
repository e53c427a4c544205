#pragma once

#include <functional>

#include "Engine/Tweens/Curve.h"
#include "Scripts/UIChoice/UIChoiceCard.h"

// What the buff and shop panels share: cards that fade in one after another, of which the player selects one that
// she can pay for. Hiding the panel keeps the selection; showing it again clears it.
class UIChoicePanel : public Engine::Component {
public:
    static void Describe(Engine::Type<UIChoicePanel>& type);

    void Inject(Orvik::Localization::UIManager& manager) { UIManager = &manager; }

    void AddListenerOnCardSelected(const Tracked* owner, std::function<void()> callback);
    bool HasSelectedCard() const { return static_cast<bool>(selectedCard); }
    static void PlayCardDeniedAnim(const Ref<UIChoiceCard>& card);
    Routine CloseWithFadeOut();

    Ref<UIPlayerManager> uiPlayer;
    float cardsFadeDuration = 0.3f;
    float cardsStaggerDelay = 0.1f;
    Engine::Curve cardsFadeCurve = Engine::Curve::EaseInOut();
    // What lies behind the cards; it fades with the first.
    Ref<Engine::CanvasGroup> backdrop;

protected:
    // Both in the order in which the cards fade.
    virtual std::vector<Ref<UIChoiceCard>> Cards() const = 0;
    virtual std::vector<Ref<Engine::CanvasGroup>> CardCanvasGroups() const = 0;
    virtual void ShowTexts() = 0;
    virtual void OnCardTapped(const Ref<UIChoiceCard>& card) = 0;

    // Adds one when the card has none.
    static Ref<Engine::CanvasGroup> CanvasGroupOf(const Ref<UIChoiceCard>& card);
    void Select(const Ref<UIChoiceCard>& card);
    static void Refuse(const Ref<UIChoiceCard>& card, std::string_view warning);
    std::string Text(const std::string& labelId) const;
    Routine FadeInCards();
    Routine FadeOutCards();

    Ref<UIChoiceCard> selectedCard;

private:
    void OnEnable() override;
    void OnDisable() override;

    Routine FadeOneAfterAnother(bool fadeIn);

    Event<> onCardSelectedHandler;
    Orvik::Localization::UIManager* UIManager = nullptr;
};
