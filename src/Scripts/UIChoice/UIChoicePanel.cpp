/*
 * Runs a panel on which one card is chosen from several. Subclasses supply the cards, their canvas
 * groups, the texts and the reaction to a tap; that reaction ends in Select or Refuse. Enabling
 * the panel clears the old choice, connects the buttons and fades the cards in, and disabling it
 * disconnects them. CloseWithFadeOut fades everything out before switching the object off.
 */
#include "Scripts/UIChoice/UIChoicePanel.h"

#include "Engine/Ui/Button.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Orvik/Localization/UIManager.h"
#include "Scripts/UICard/CardShake.h"
#include "Scripts/UIManager/CurveFade.h"
#include "Scripts/UIManager/UIPlayerManager.h"
#include "Scripts/Utils/BackgroundMusicPlayer.h"

using namespace Engine;

void UIChoicePanel::Describe(Type<UIChoicePanel>& type) {
    type.Inject(&UIChoicePanel::Inject)
        .Field("uiPlayer", &UIChoicePanel::uiPlayer)
        .Field("cardsFadeDuration", &UIChoicePanel::cardsFadeDuration)
        .Field("cardsStaggerDelay", &UIChoicePanel::cardsStaggerDelay)
        .Field("cardsFadeCurve", &UIChoicePanel::cardsFadeCurve)
        .Field("backdrop", &UIChoicePanel::backdrop)
        .Method("CloseWithFadeOut", &UIChoicePanel::CloseWithFadeOut);
}

Ref<CanvasGroup> UIChoicePanel::CanvasGroupOf(const Ref<UIChoiceCard>& card) {
    // Adds a group when the card's object has none, so the result can be used for fading.
    return card->Object().GetOrAdd<CanvasGroup>();
}

void UIChoicePanel::OnEnable() {
    selectedCard = nullptr;
    ShowTexts();
    for (const auto& card : Cards()) {
        // The card is captured by value, as the loop variable is gone by the time of the tap.
        card->Object().Get<Button>()->onClick.AddListener(this, [this, card] { OnCardTapped(card); });
    }
    StartRoutine(FadeInCards());
}

void UIChoicePanel::OnDisable() {
    for (const auto& card : Cards()) {
        card->Highlight(false);
        // Clears every listener on the button, so the next OnEnable does not add a second one and
        // handle each tap twice.
        card->Object().Get<Button>()->onClick.RemoveAllListeners();
    }
}

void UIChoicePanel::AddListenerOnCardSelected(const Tracked* owner, std::function<void()> callback) {
    onCardSelectedHandler.AddListener(owner, std::move(callback));
}

void UIChoicePanel::Select(const Ref<UIChoiceCard>& card) {
    BackgroundMusicPlayer::Try(&BackgroundMusicPlayer::PlaySfxUiShopCardSelect);
    // Done before the new highlight, so tapping the selected card again leaves it lit.
    if (selectedCard) selectedCard->Highlight(false);
    selectedCard = card;
    card->Highlight(true);
    // Raised last, so listeners already find the new card in selectedCard.
    onCardSelectedHandler.Raise();
}

// Leaves selectedCard alone and does not raise the selection event.
void UIChoicePanel::Refuse(const Ref<UIChoiceCard>& card, std::string_view warning) {
    Log::Write(Log::Level::Warning, warning);
    BackgroundMusicPlayer::Try(&BackgroundMusicPlayer::PlaySfxUiOperationDenied);
    PlayCardDeniedAnim(card);
}

void UIChoicePanel::PlayCardDeniedAnim(const Ref<UIChoiceCard>& card) {
    ShakeCard(card->GetTransform());
}

std::string UIChoicePanel::Text(const std::string& labelId) const {
    return UIManager->GetUI(labelId, "text");
}

Routine UIChoicePanel::FadeInCards() {
    for (const auto& group : CardCanvasGroups()) {
        // All cards are hidden up front; otherwise the later ones would stay visible until their
        // turn came.
        if (group) group->alpha = 0;
    }
    co_await FadeOneAfterAnother(true);
}

Routine UIChoicePanel::FadeOutCards() {
    co_await FadeOneAfterAnother(false);
    // The staggered routine returns when the last fade has started, not when it has ended. Three
    // cards therefore take two stagger delays plus one fade duration.
    co_await Seconds(cardsFadeDuration);
}

Routine UIChoicePanel::FadeOneAfterAnother(bool fadeIn) {
    // Started without waiting, so the backdrop fades together with the first card.
    if (backdrop) StartRoutine(CurveFade(backdrop, cardsFadeCurve, cardsFadeDuration, fadeIn));
    const std::vector<Ref<CanvasGroup>> groups = CardCanvasGroups();
    for (std::size_t index = 0; index < groups.size(); ++index) {
        // The first card starts at once. A missing group is skipped below, but its delay still
        // passes.
        if (index > 0) co_await Seconds(cardsStaggerDelay);
        if (groups[index]) StartRoutine(CurveFade(groups[index], cardsFadeCurve, cardsFadeDuration, fadeIn));
    }
}

Routine UIChoicePanel::CloseWithFadeOut() {
    // Awaited in full, so the object is still active while the last card fades.
    co_await FadeOutCards();
    Object().SetActive(false);
}
