/*
 * Fills the card popup from the deck's columns and runs its timed behaviour. InitCardUI sets
 * everything for one card, in an order that matters because several steps write the same colours.
 * While the popup is enabled, one delayed call arms the picture as a close button, and another
 * keeps the balloon appearing and vanishing. OnDisable cancels both calls. The card name stored by
 * InitCardUI is what later queries about strength and outcomes refer to.
 */
#include "Scripts/UICard/UICardManager.h"

#include <algorithm>

#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Label.h"
#include "Orvik/Localization/CardDeckManager.h"
#include "Scripts/UICard/UICardStatsController.h"
#include "Scripts/UICard/UIOutcomeGraphicController.h"
#include "Scripts/Utils/CustomTweens/Animations/UIFade.h"

using namespace Engine;

namespace {

// Until then, a second tap that was meant for the board cannot close the popup.
constexpr float SecondsToArmPicture = 1;
constexpr float BalloonFadeSeconds = 0.5f;
// Both waits count from the start of a fade, so of these 4 seconds the first 0.5 go to fading in.
constexpr float BalloonShownSeconds = 4;
constexpr float BalloonHiddenSeconds = 6;

}  // namespace

void UICardManager::Describe(Type<UICardManager>& type) {
    type.Inject(&UICardManager::Inject)
        .Field("statsController", &UICardManager::statsController)
        .Field("cardObj", &UICardManager::cardObj)
        .Field("cardImage", &UICardManager::cardImage)
        .Field("balloonTxt", &UICardManager::balloonTxt)
        .Field("cardTitleTxt", &UICardManager::cardTitleTxt)
        .Field("outcomeContainer", &UICardManager::outcomeContainer)
        .Field("outcomeTxtC", &UICardManager::outcomeTxtC)
        .Field("outcomeTxtF", &UICardManager::outcomeTxtF)
        .Field("outcomeTxtT", &UICardManager::outcomeTxtT)
        .Field("outcomeGraphicC", &UICardManager::outcomeGraphicC)
        .Field("outcomeGraphicF", &UICardManager::outcomeGraphicF)
        .Field("outcomeGraphicT", &UICardManager::outcomeGraphicT)
        .Field("balloonContainer", &UICardManager::balloonContainer)
        .Field("closeButton", &UICardManager::closeButton)
        .Field("dissolveMaterial", &UICardManager::dissolveMaterial)
        .Field("rewardText", &UICardManager::rewardText)
        .Field("strenghtText", &UICardManager::strenghtText)
        .Field("cardTitle", &UICardManager::cardTitle)
        .Field("TContainer", &UICardManager::TContainer)
        .Field("FContainer", &UICardManager::FContainer)
        .Field("CContainer", &UICardManager::CContainer)
        .Field("cardImages", &UICardManager::cardImages)
        .Field("cardView", &UICardManager::cardView)
        .Field("loneCardPosition", &UICardManager::loneCardPosition)
        .Field("loneCardScale", &UICardManager::loneCardScale)
        .Method("EnableClickUICardClick", &UICardManager::EnableClickUICardClick)
        .Method("FadeBalloon", &UICardManager::FadeBalloon)
        .Method("SetCardImage", &UICardManager::SetCardImage)
        .Method("SetStats", &UICardManager::SetStats)
        .Method("PlayCardBattleAnim", &UICardManager::PlayCardBattleAnim);
}

void UICardManager::OnEnable() {
    // The picture starts without listeners and gets its own only when the delayed call below
    // fires.
    cardObj->Get<Button>()->onClick.RemoveAllListeners();
    CallLater("EnableClickUICardClick", SecondsToArmPicture);
    ShowBalloon(true);
}

void UICardManager::OnDisable() {
    // Left pending, it would arm the picture of the next popup before that popup's own second is up.
    CancelCalls("EnableClickUICardClick");
    // Without this the balloon would keep rescheduling itself, as each fade books the next one.
    CancelCalls("FadeBalloon");
    cardObj->Get<Button>()->onClick.RemoveAllListeners();
    // Gives the rows their plain white back, whatever the last card left on them.
    SetContainersDark(false);
}

void UICardManager::InitCardUI(const std::string& cardName, int buffValue) {
    Log::Info("Ho resettato lo shader della carta");
    // Comes first: a finished dissolve leaves the cutoff at 1 and the graphics transparent. It
    // also sets every alpha under the card to 1, so it has to run before the rows are dimmed.
    ResetDissolve();
    currentCardName = cardName;
    SetCardImage(GetSpriteFromCardName(cardName));
    SetCardTitle(cardName);
    SetBalloonText(cardName);
    SetOutCome(cardName);
    SetStats(cardName, buffValue);
    // Only a card whose type is "Enemy" keeps its rows bright.
    SetContainersDark(cardDeckManager->GetCardDeck(cardName, "type") != "Enemy");
    // Must follow SetContainersDark, which writes whole colours with an alpha of 1 and would undo
    // the dimming done here.
    HideOutcomeHighlights();
    ApplyDissolveMaterialToCard();
}

std::shared_ptr<Sprite> UICardManager::GetSpriteFromCardName(const std::string& cardName) const {
    // Empty slots in the list are skipped, and the first sprite with exactly this name wins.
    // Without a match the result is null, which InitCardUI passes on to the picture.
    const auto found =
        std::ranges::find_if(cardImages, [&](const auto& sprite) { return sprite && sprite->Name() == cardName; });
    return found == cardImages.end() ? nullptr : *found;
}

void UICardManager::SetCardImage(std::shared_ptr<Sprite> img) {
    cardImage->sprite = std::move(img);
}

void UICardManager::SetCardTitle(const std::string& cardName) {
    cardTitleTxt->text = cardDeckManager->GetCardDeck(cardName, "name");
}

void UICardManager::SetBalloonText(const std::string& cardName) {
    balloonTxt->text = cardDeckManager->GetCardDeck(cardName, "balloon");
}

void UICardManager::SetStats(const std::string& cardName, int buffValue) {
    statsController->InitEnemyCard(cardName, buffValue);
}

std::string UICardManager::GetCurrentCardStrenghtValue() const {
    // This is the deck's own text, without the buff value that SetStats adds to the number on
    // display.
    return statsController->GetStrenghtValue(currentCardName);
}

void UICardManager::StopHighlightEnemyStat() {
    statsController->HighlightEnemyStat(false);
}

void UICardManager::AddListenerOnCloseButtonClickEvent(const Tracked* owner, std::function<void()> callback) {
    OnCloseButtonClickHandler.AddListener(owner, std::move(callback));
}

void UICardManager::AddListenerOnActionEndEvent() {
    // Calling this always throws; no listener is registered.
    throw NotImplementedError("the card popup has no action of its own to end");
}

void UICardManager::EnableClickUICardClick() {
    // Reached by name through CallLater, so the name registered in Describe must stay the same as
    // the one used in OnEnable and OnDisable.
    cardObj->Get<Button>()->onClick.AddListener(this, &UICardManager::OnClickUICardClick);
}

void UICardManager::OnClickUICardClick() {
    // Removed before the event is raised, so one arming closes at most once, even if the picture
    // is tapped again while the popup is going away.
    cardObj->Get<Button>()->onClick.RemoveListener(this, &UICardManager::OnClickUICardClick);
    OnCloseButtonClickHandler.Raise();
}

void UICardManager::FadeBalloon() {
    // A balloon that is less than half visible is shown, any other is hidden.
    ShowBalloon(balloonContainer->Get<UIFade>()->GetFadeValue() < 0.5f);
}

void UICardManager::ShowBalloon(bool visible) {
    balloonContainer->Get<UIFade>()->PlayFade(visible, true, BalloonFadeSeconds);
    // Books the next switch, which comes back here through FadeBalloon: shown for 4 seconds,
    // hidden for 6, and so on until OnDisable cancels the call.
    CallLater("FadeBalloon", visible ? BalloonShownSeconds : BalloonHiddenSeconds);
}
