/*
 * Keeps the player's values within range and shows them in the HUD. The points come from
 * PlayerPrefsManager at the start and live in fields that UpdateUIText copies to the labels, while
 * PS and PF have no field of their own and are read back from their bars. Changes pass through
 * setters that clamp, so callers may hand in sums that go too far. When a move can no longer be
 * paid for, the listeners of OnGameOverPanelOpened are told.
 */
#include "Scripts/UIManager/UIPlayerManager.h"

#include <algorithm>

#include "Engine/Math/Numbers.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Label.h"
#include "Scripts/PlayerPrefsManager.h"
#include "Scripts/UIManager/UIBarController.h"
#include "Scripts/Utils/BackgroundMusicPlayer.h"
#include "Scripts/Utils/CustomTweens/Animations/UIFade.h"

using namespace Engine;

namespace {

constexpr float CornerFadeSeconds = 0.5f;

}  // namespace

void UIPlayerManager::Describe(Type<UIPlayerManager>& type) {
    type.Field("leftCorner", &UIPlayerManager::leftCorner)
        .Field("rightCorner", &UIPlayerManager::rightCorner)
        .Field("deceptionBox", &UIPlayerManager::deceptionBox)
        .Field("fearBox", &UIPlayerManager::fearBox)
        .Field("chatBox", &UIPlayerManager::chatBox)
        .Field("deceptionContainerImage", &UIPlayerManager::deceptionContainerImage)
        .Field("fearContainerImage", &UIPlayerManager::fearContainerImage)
        .Field("chatContainerImage", &UIPlayerManager::chatContainerImage)
        .Field("tTxt", &UIPlayerManager::tTxt)
        .Field("fTxt", &UIPlayerManager::fTxt)
        .Field("cTxt", &UIPlayerManager::cTxt)
        .Field("ps", &UIPlayerManager::ps)
        .Field("pf", &UIPlayerManager::pf)
        .Field("playerUI", &UIPlayerManager::playerUI)
        .Field("malusBox", &UIPlayerManager::malusBox)
        .Field("malusTxt", &UIPlayerManager::malusTxt)
        .Field("keySlots", &UIPlayerManager::keySlots)
        .Field("keySprites", &UIPlayerManager::keySprites)
        .Field("animationDuration", &UIPlayerManager::animationDuration)
        .Field("animationDelay", &UIPlayerManager::animationDelay)
        .Field("CurrentSelectedType", &UIPlayerManager::CurrentSelectedType)
        .Field("tPoints", &UIPlayerManager::tPoints)
        .Field("fPoints", &UIPlayerManager::fPoints)
        .Field("cPoints", &UIPlayerManager::cPoints)
        .Field("psMaxVal", &UIPlayerManager::psMaxVal)
        .Field("pfMaxVal", &UIPlayerManager::pfMaxVal)
        .Method("OpenGameOverPanel", &UIPlayerManager::OpenGameOverPanel);
}

void UIPlayerManager::OnCreate() {
    // Approaches hands these buttons out unchecked, so they must be fetched before any of the
    // approach methods runs.
    deceptionButton = deceptionBox->Get<Button>();
    fearButton = fearBox->Get<Button>();
    chatButton = chatBox->Get<Button>();
}

void UIPlayerManager::OnStart() {
    tPoints = PlayerPrefsManager::GetCurrentTPoints();
    fPoints = PlayerPrefsManager::GetCurrentFPoints();
    cPoints = PlayerPrefsManager::GetCurrentCPoints();
    ps->SetMaxValue(FullBar);
    pf->SetMaxValue(FullBar);
    // Unlike the points above, PS and PF are not read from the saved values: they begin at
    // FullBar.
    RestorePS();
    RestorePF();
    UpdateUIText();
}

// With PF 2 and PS 3, four moves lead to PF 1, PF 0, PS 2 and PS 1. The fifth opens the game over
// panel and leaves PS at 1, so PS does not reach 0 by moving.
void UIPlayerManager::DecreasePointsForMove() {
    if (GetCurrentPF() > 0) {
        SetPF(GetCurrentPF() - 1);
    } else if (GetCurrentPS() > 1) {
        SetPS(GetCurrentPS() - 1);
    } else {
        BackgroundMusicPlayer::Try(&BackgroundMusicPlayer::StopMusicAndAmbience);
        BackgroundMusicPlayer::Try(&BackgroundMusicPlayer::PlaySfxGameOver);
        OpenGameOverPanel();
    }
}

void UIPlayerManager::SetPS(int value) {
    // Values out of range are cut, not refused: 25 becomes 20 and -3 becomes 0.
    ps->SetValue(std::clamp(value, 0, FullBar));
}

void UIPlayerManager::SetPF(int value) {
    pf->SetValue(std::clamp(value, 0, FullBar));
}

void UIPlayerManager::AddPF(int value) {
    // The sum saturates before SetPF clamps it, so a huge gain cannot wrap round to a negative
    // number and empty the bar. PF 18 plus 5 gives 23, which ends as 20. A negative value takes PF
    // away.
    SetPF(SaturatingAdd(GetCurrentPF(), value));
}

int UIPlayerManager::GetCurrentPS() const {
    return ps->GetValue();
}

int UIPlayerManager::GetCurrentPF() const {
    return pf->GetValue();
}

int UIPlayerManager::GetValueForType(char type) const {
    switch (type) {
        case 'C': return cPoints;
        case 'F': return fPoints;
        case 'T': return tPoints;
        // This also answers for type 0, which CurrentSelectedType holds before a choice is made.
        default: return 0;
    }
}

void UIPlayerManager::UpdateStats(int dialogo, int paura, int inganno) {
    // The parameters come in the order C, F, T, but UpdateStatsFromUI takes T, F, C, so they are
    // swapped here: UpdateStats(1, 2, 3) adds 3 to T, 2 to F and 1 to C.
    UpdateStatsFromUI(SaturatingAdd(tPoints, inganno), SaturatingAdd(fPoints, paura), SaturatingAdd(cPoints, dialogo));
}

// Replaces the points instead of adding to them, and refreshes the labels so that they cannot lag
// behind the fields.
void UIPlayerManager::UpdateStatsFromUI(int t, int f, int c) {
    tPoints = std::clamp(t, 0, PlayerPrefsManager::MaxPoints);
    fPoints = std::clamp(f, 0, PlayerPrefsManager::MaxPoints);
    cPoints = std::clamp(c, 0, PlayerPrefsManager::MaxPoints);
    UpdateUIText();
}

void UIPlayerManager::UpdateUIText() {
    tTxt->text = std::to_string(tPoints);
    fTxt->text = std::to_string(fPoints);
    cTxt->text = std::to_string(cPoints);
}

void UIPlayerManager::FadePlayerUI(bool doFadeIn) {
    for (const auto& corner : {leftCorner, rightCorner}) {
        // Both corners must carry a UIFade, as the result is used without a check.
        corner->Get<UIFade>()->PlayFade(doFadeIn, false, CornerFadeSeconds);
    }
}

void UIPlayerManager::EnableKeySlots(int count) {
    // A count equal to the number of slots is valid and enables them all. Anything larger has to
    // stop here, because taking that many from the span would be undefined. The signed size keeps
    // the comparison with an int free of conversions.
    if (count < 0 || count > std::ssize(keySlots)) return Log::Error("Invalid index for key slots: {}", count);
    // Slots are only switched on: calling with 3 and then with 2 leaves three showing.
    for (const auto& slot : std::span(keySlots).first(static_cast<std::size_t>(count))) slot->Object().SetActive(true);
}

void UIPlayerManager::UpdateOneKeySlots() {
    // Slots fill from the front, and the sprite itself marks a slot as open. If slot 0 already
    // shows the found key, slot 1 is the first match and is logged as 1, counting from 0. Both
    // sprites must be assigned, since at() throws otherwise.
    const auto slot = std::ranges::find(keySlots, keySprites.at(0), [](const auto& image) { return image->sprite; });
    if (slot == keySlots.end()) return Log::Info("Tutte le chiavi sono gi\uFFFD sbloccate.");
    (*slot)->sprite = keySprites.at(1);
    Log::Info("Chiave nello slot {0} aggiornata.", slot - keySlots.begin());
}

void UIPlayerManager::AddListenerOnGameOverPanelOpened(const Tracked* owner, std::function<void()> callback) {
    OnGameOverPanelOpened.AddListener(owner, std::move(callback));
}
