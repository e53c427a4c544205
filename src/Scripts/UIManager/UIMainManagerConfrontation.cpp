/*
 * Carries a fight with an enemy card from its popup to its result. Choosing an approach enables
 * the main button and previews the score difference; pressing the button settles the fight. A
 * negative difference is taken from the player's PS, and she dies if none is left. Otherwise the
 * card pays its reward, dissolves, and the action's end is raised under a name that depends on the
 * card's effect.
 */
#include "Engine/Math/Numbers.h"
#include "Orvik/Localization/CardDeckManager.h"
#include "Scripts/Board/BoardManager.h"
#include "Scripts/Card/Strength.h"
#include "Scripts/Runs/ChapterExit.h"
#include "Scripts/UICard/UICardManager.h"
#include "Scripts/UIManager/UIMainManager.h"
#include "Scripts/UIManager/UIPlayerManager.h"
#include "Scripts/Utils/BackgroundMusicPlayer.h"
#include "Scripts/Utils/SceneChanger/SceneFadeChanger.h"

using namespace Engine;

namespace {

constexpr float DissolveSeconds = 2;
constexpr int DefaultReward = 1;

}  // namespace

void UIMainManager::RegisterEnemyBuff(const std::string& cardName, int value) {
    Log::Info("Registering enemy buff for card: {0} with value: {1}", cardName, value);
    enemyBuffs[cardName] = value;
}

int UIMainManager::GetEnemyBuff(const std::string& cardName) const {
    const auto found = enemyBuffs.find(cardName);
    return found == enemyBuffs.end() ? 0 : found->second;
}

// Opens the popup with an empty button label and a hint, since the button gets its label and
// handler only when an approach is chosen.
void UIMainManager::ShowEnemyUI(const std::string& cardName, const std::string& specialBehaviour) {
    InitCardUI(cardName, "", true);
    ShowHint("approach_hint");
    if (specialBehaviour == FearLesson) cardUI->SetContainersDarkEach(true, false, true);
    playerUI->StopAllHighlighting();
    playerUI->SetupAttackTypeButtons(true);
}

void UIMainManager::SetEnableMainButtonAttack(char type) {
    // The handler is attached on the first choice only; later choices just change the approach.
    // The test must come before attackStatsResult is overwritten below.
    if (attackStatsResult == 0) EnableMainButton(ConfrontLabel, &UIMainManager::OnEnemyBattleButtonClickWrapper);
    cardUI->HighlightOutcome(type);
    // Must be stored before the preview, because GetScoreDifference reads the approach from this
    // field.
    attackStatsResult = type;
    playerUI->SetMalusValue(GetScoreDifference());
}

// Player's value minus the enemy's strength and buff: 4 against 5 + 2 gives -3. The preview and
// the fight share this method, so they agree.
int UIMainManager::GetScoreDifference() const {
    const int strength = ParseStrength(currentCardName, cardUI->GetCurrentCardStrenghtValue());
    const int buff = GetEnemyBuff(currentCardName);
    const int total = SaturatingAdd(strength, buff);
    const int playerValue = playerUI->GetValueForType(attackStatsResult);
    // Subtracting as double keeps two extreme ints from overflowing.
    const int difference = TruncateToInt(static_cast<double>(playerValue) - total);
    Log::Info(
        "Player Value: {0}, Base Enemy Strength: {1}, Buff Value: {2}, Total Enemy Strength: {3}, Score Difference: "
        "{4}",
        playerValue, strength, buff, total, difference);
    return difference;
}

// True means that the player lives, not that she won: a lost fight that leaves some PS also
// returns true and goes on to WinBattle. A tie counts as a win.
bool UIMainManager::ResolveBattleAndGetResult() {
    const int difference = GetScoreDifference();
    if (difference >= 0) {
        BackgroundMusicPlayer::Try(&BackgroundMusicPlayer::PlaySfxCardWin);
        return true;
    }
    BackgroundMusicPlayer::Try(&BackgroundMusicPlayer::PlaySfxCardLose);
    // The difference is negative here, so adding it takes PS away: 10 and -3 leave 7.
    playerUI->SetPS(playerUI->GetCurrentPS() + difference);
    playerUI->SetMalusValue(0);
    return playerUI->GetCurrentPS() > 0;
}

void UIMainManager::OnEnemyBattleButtonClickWrapper() {
    StartRoutine(OnEnemyBattleButtonClick());
}

Routine UIMainManager::OnEnemyBattleButtonClick() {
    // The flag stays set while the routine waits for the dissolve, so further presses stop here
    // until the fight is settled.
    if (mainButtonJustClicked || !BeginEnding(*cardUI)) co_return;
    mainButtonJustClicked = true;
    playerUI->ResetAttackEffects();
    cardUI->StopHighlightEnemyStat();

    if (ResolveBattleAndGetResult()) {
        co_await WinBattle(attackStatsResult);
    } else {
        Log::Info("Player lost the battle. Death panel should be active.");
        ResetMainButtonStatus(false);
        OpenDeathPanel();
    }
    mainButtonJustClicked = false;
}

// The approach is a copy kept by the routine, so changes to attackStatsResult during the wait do
// not affect the outcome.
Routine UIMainManager::WinBattle(char approach) {
    const auto& deck = boardManager->GetCardDeckManager();
    cardUI->UpdateOutcome(approach);
    const std::string rewardText = deck.GetCardDeck(currentCardName, "reward");
    // An empty reward pays 1, while text that is not a number pays 0.
    const int reward = rewardText.empty() ? DefaultReward : ParseInt(rewardText).value_or(0);
    playerUI->AddPF(reward);
    Log::Info("Battle won! Reward: {0} PF.", reward);

    Log::Info("Sto chiamando il metodo per dissolvere");
    // Shared with the callback, so the flag outlives this routine if it is stopped before the
    // animation ends.
    const auto dissolved = std::make_shared<bool>(false);
    cardUI->PlayDissolveAnimation(DissolveSeconds, [dissolved] { *dissolved = true; });
    auto hasDissolved = [dissolved] { return *dissolved; };
    co_await Until(hasDissolved);

    Log::Info("Battle won, checking card stats result: {}", approach);
    bool hasEffect = false;
    // Reads currentCardName again after the wait, so the name must not change until the card has
    // dissolved.
    if (!UIPlayerManager::IsApproach(approach)) {
        Log::Info("Unknown outcome type, falling back to default win behavior.");
    } else if (deck.GetCardDeck(currentCardName, fmt::format("outcome {} effect", approach)).empty()) {
        Log::Info("No outcome effect found. Using default win behavior.");
    } else {
        hasEffect = true;
    }
    // After an effect, it is the effect's end that gives the board back.
    ResetMainButtonStatus(!hasEffect);
    OnUIActionEndHandler.Raise(hasEffect ? fmt::format("BattleWin{}", approach) : "BattleWin");
}

void UIMainManager::OnBattleLost() {
    // The scene changes only if the exit can still be claimed, which keeps it from competing with
    // another one under way.
    if (ChapterExit::Claim(*this)) SceneFadeChanger::ChangeScene("ChapterTitleScene");
}
