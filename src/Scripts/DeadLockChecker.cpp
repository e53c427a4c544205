/*
 * Tells whether the last chapter has become impossible to finish, and restarts the chapter on
 * request. The answer rests on two lists, of processed cards and of unlocked paths, which callers
 * fill as the game goes on. The restart claims the way out first, then clears the enemy outcomes
 * and fades to the title scene.
 */
#include "Scripts/DeadLockChecker.h"

#include <algorithm>

#include "Scripts/Runs/Chapter.h"
#include "Scripts/Runs/ChapterExit.h"
#include "Scripts/Utils/BackgroundMusicPlayer.h"
#include "Scripts/Utils/CustomTweens/Animations/UIFade.h"

using namespace Engine;

namespace {

// Only these two enemies can open the path on which the last key lies.
constexpr std::string_view FirstInkblot = "card33#dialogue41#Reveal";
constexpr std::string_view SecondInkblot = "card33#Reveal";
constexpr std::string_view PathToTheKey = "B";

// Compares whole strings, so the two card33 entries above count separately and neither stands in
// for the other.
bool Contains(const std::vector<std::string>& list, std::string_view text) {
    return std::ranges::find(list, text) != list.end();
}

}  // namespace

void DeadLockChecker::Describe(Type<DeadLockChecker>& type) {
    type.Field("deadLockPanelUI", &DeadLockChecker::deadLockPanelUI)
        .Field("blackPanel", &DeadLockChecker::blackPanel)
        .Field("blackPanelFade", &DeadLockChecker::blackPanelFade)
        .Field("fadeDuration", &DeadLockChecker::fadeDuration)
        .Method("RestartCurrentLevel", &DeadLockChecker::RestartCurrentLevel);
}

bool DeadLockChecker::IsDeadLock() const {
    if (Chapter::Saved() != LastChapter) return false;
    // An open path B settles the matter, even when both cards have been processed.
    if (Contains(unlockedPaths, PathToTheKey)) {
        Log::Info("il percorso B è sbloccato!");
        return false;
    }
    return Contains(processedCards, FirstInkblot) && Contains(processedCards, SecondInkblot);
}

void DeadLockChecker::RestartCurrentLevel() {
    // Must stay ahead of the steps below: when the claim is refused, no sound stops and no outcome
    // is deleted.
    if (!ChapterExit::Claim(*this)) return;
    if (const auto audio = BackgroundMusicPlayer::Instance()) {
        audio->PlaySfxClick1();
        audio->StopMusicAndAmbience();
    }
    Time::SetScale(1);
    PlayerPrefsManager::DeleteAllEnemyOutcomes();

    const bool hasCover = blackPanel && blackPanelFade;
    if (hasCover) {
        // The panel has to be active before the fade on it begins. If either reference is missing,
        // a null fade is passed on and the restart still goes ahead.
        blackPanel->SetActive(true);
    } else {
        Log::Error("blackPanel or blackPanelFade not set!");
    }
    ChapterExit::FadeAndLoad("ChapterTitleScene", hasCover ? blackPanelFade : nullptr, fadeDuration);
}
