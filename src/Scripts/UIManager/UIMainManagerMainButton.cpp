/*
 * Dresses, arms and clears the main button that the cards and panels share. EnableMainButton gives
 * it a label, one handler and an endless bounce; ResetMainButtonStatus takes these away, hides the
 * card and the panels and lets the board be clicked again. The label id kept in mainButtonID
 * decides whether a later change of text also pulses the button.
 */
#include "Engine/Tweens/Tweens.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Label.h"
#include "Orvik/Localization/UIManager.h"
#include "Scripts/Board/BoardManager.h"
#include "Scripts/UIBuff/UIBuffManager.h"
#include "Scripts/UICard/UICardManager.h"
#include "Scripts/UIManager/UIMainManager.h"
#include "Scripts/UIManager/UIPlayerManager.h"
#include "Scripts/UIShop/UIShopManager.h"

using namespace Engine;

namespace {

constexpr float FaintAlpha = 0.3f;
constexpr float SwollenScale = 1.15f;
constexpr float BounceSeconds = 0.32f;
constexpr float PulseSeconds = 0.18f;

}  // namespace

void UIMainManager::EnableMainButton(const std::string& labelId, Handler handler) {
    SetMainButtonOpacity(true);
    mainButtonID = labelId;
    mainButtonTxt->text = UIManager->GetUI(labelId, "text");
    ShowHint("");
    // The old listeners go first, or one click would also run the handler of an earlier card.
    mainButton->onClick.RemoveAllListeners();
    mainButton->onClick.AddListener(this, handler);
    StartMainButtonBounceLoop();
}

void UIMainManager::ShowHint(const std::string& labelId) {
    if (hintTxt) hintTxt->text = labelId.empty() ? "" : UIManager->GetUI(labelId, "text");
}

void UIMainManager::ResetMainButtonStatus(bool isHandlerDisable) {
    // BeginEnding refuses everything while this flag is set, so clearing it is what lets the next
    // popup be ended.
    isEnding = false;
    attackStatsResult = 0;
    mainButton->onClick.RemoveAllListeners();
    playerUI->ResetAttackEffects();
    if (isHandlerDisable) OnDisableUIManagerHandler.Raise();

    SetMainButtonOpacity(false);
    SetMainButtonDefault();
    if (gainPFTxt) gainPFTxt->Object().SetActive(false);
    if (cardControls) cardControls->SetActive(false);
    cardUI->Object().SetActive(false);
    buffUI->Object().SetActive(false);
    shopUI->Object().SetActive(false);
    SetCloseButtonVisibility(false);
    SetPauseButtonVisibility(true);
    boardManager->EnableClickOnBoard(true);
}

void UIMainManager::SetMainButtonOpacity(bool isOpaque) {
    for (const auto& image : {mainButtonImage1, mainButtonImage2}) {
        if (image) image->color.a = isOpaque ? 1 : FaintAlpha;
    }
}

void UIMainManager::SetMainButtonDefault() {
    mainButtonID = "default";
    mainButtonTxt->text.clear();
    ShowHint("");
    StopMainButtonBounce();
}

void UIMainManager::SetMainButtonText(const std::string& text) {
    // An unchanged text returns here, so repeated calls do not restart the pulse.
    if (mainButtonTxt->text == text) return;
    mainButtonTxt->text = text;
    // Under ConfrontLabel only the text changes; the scale is left alone, so a bounce loop that is
    // running goes on.
    if (mainButtonID == ConfrontLabel) return;

    Transform& button = mainButton->GetTransform();
    Tweens::Kill(button);
    // A change in mid-pulse would otherwise start from a swollen size. From scale 1 the pulse
    // takes 0.18 s up and 0.18 s down, 0.36 s in all.
    button.SetLocalScale(Vec3(1));
    Sequence(button)
        .Append(Tweens::Scale(button, Vec3(SwollenScale), PulseSeconds).SetEase(Ease::OutBack))
        .Append(Tweens::Scale(button, Vec3(1), PulseSeconds).SetEase(Ease::InBack));
}

void UIMainManager::StartMainButtonBounceLoop() {
    // The handle holds one tween. Overwriting it while a loop runs would leave that loop with
    // nothing to stop it by.
    StopMainButtonBounce();
    mainButtonBounceTween = Tweens::Scale(mainButton->GetTransform(), Vec3(SwollenScale), BounceSeconds)
                                .SetEase(Ease::OutBack)
                                .SetLoops(EndlessLoops, LoopMode::BackAndForth);
}

void UIMainManager::StopMainButtonBounce() {
    mainButtonBounceTween.Kill();
    // A killed tween leaves the scale where it stood, so it is put back by hand.
    mainButton->GetTransform().SetLocalScale(Vec3(1));
}
