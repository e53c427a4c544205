/*
 * Ends a chapter in its different ways: on to the next one, back to the menu after the first run,
 * the thanks panel after the last chapter, or a special death. EndPlay comes first in the
 * chapter's end and in the special death, so that the loop awaits Nothing before music, saves or
 * panels are touched.
 */
#include "Engine/Scenes/SceneList.h"
#include "Scripts/Runs/Chapter.h"
#include "Scripts/Runs/ChapterExit.h"
#include "Scripts/Runs/RunManager.h"
#include "Scripts/UIManager/UIMainManager.h"
#include "Scripts/UIManager/UIPlayerManager.h"
#include "Scripts/UIPauseMenu/UIPauseMenuManager.h"
#include "Scripts/Utils/BackgroundMusicPlayer.h"
#include "Scripts/Utils/SceneChanger/SceneFadeChanger.h"

using namespace Engine;

// Time goes on behind the pause menu, so it may be open when the end comes.
void RunManager::EndPlay() {
    pauseMenuPanel->Object().SetActive(false);
    pauseButton->SetActive(false);
    Await(Awaiting::Nothing);
}

void RunManager::HandleChapterEnd() {
    // Read before anything is saved, since saving replaces the stored place. {1, 2} becomes {1, 3}
    // with the points kept, {1, 4} becomes {2, 1} with 3 points of each kind, and {2, 5} saves
    // nothing until the button is clicked.
    const Chapter chapter = Chapter::Saved();
    // The last chapter is left by the button of the thanks panel.
    if (chapter != LastChapter && !ChapterExit::Claim(*this)) return;
    EndPlay();
    BackgroundMusicPlayer::Try(&BackgroundMusicPlayer::StopMusicAndAmbience);
    Log::Info("HandleChapterEnd: currentRun = {}, currentChapter = {}", chapter.run, chapter.number);

    if (chapter == EndOfFirstRun) {
        Log::Info(">>FINE DELLA PRIMA RUN!");
        PlayerPrefsManager::SaveEndOfChapterDefault(LastChapter.run, 1);
        Scenes().Load("MainMenu");
    } else if (chapter == LastChapter) {
        Log::Info(">>FINE DELLA SECONDA RUN - GAME COMPLETED!");
        thanksPanel->SetActive(true);
    } else {
        PlayerPrefsManager::SaveEndOfChapter(chapter.run, chapter.number + 1, uiPlayerManager->tPoints,
                                             uiPlayerManager->fPoints, uiPlayerManager->cPoints);
        LoadScene("ChapterTitleScene");
    }
}

Routine RunManager::ShowSpecialDeathAndGoToMenu() {
    EndPlay();
    if (const auto audio = BackgroundMusicPlayer::Instance()) {
        audio->StopMusicAndAmbience();
        audio->PlaySfxGameOver();
    }
    uiManager->OpenSpecialDeathPanel();
    co_return;
}

void RunManager::OnThanksPanelButtonClick() {
    // A second click finds the way out already claimed, so the save and the load happen once.
    if (!ChapterExit::Claim(*this)) return;
    Log::Info("Thanks panel button clicked - resetting game progression");
    // The saved place stays the last chapter, with the points back at their defaults.
    PlayerPrefsManager::SaveEndOfChapterDefault(LastChapter.run, LastChapter.number);
    LoadScene("MainMenu");
}

void RunManager::LoadScene(const std::string& sceneToLoad) {
    SceneFadeChanger::ChangeScene(sceneToLoad);
}
