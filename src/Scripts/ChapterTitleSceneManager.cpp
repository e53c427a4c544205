/*
 * Shows the title of the saved chapter, then swaps the title scene for the run scene and its
 * scenery. OnStart uncovers the screen, fills in the texts and starts a routine that does the
 * loading. ShowTitle leaves the scenery's name in environmentSceneName, and the routine reads it
 * after its delay, so the texts must be filled in first. The run scene is required, and a failure
 * to load it leads back to the menu. The scenery is optional, and without it the run scene becomes
 * the active one.
 */
#include "Scripts/ChapterTitleSceneManager.h"

#include <algorithm>
#include <array>

#include "Engine/Scenes/SceneList.h"
#include "Engine/Ui/Label.h"
#include "Orvik/Localization/ChapterManager.h"
#include "Orvik/Localization/UIManager.h"
#include "Scripts/Overlay/Overlay.h"
#include "Scripts/Runs/Chapter.h"
#include "Scripts/Utils/BackgroundMusicPlayer.h"
#include "Scripts/Utils/CustomTweens/Animations/UIFade.h"
#include "Scripts/Utils/SceneChanger/SceneFadeChanger.h"

using namespace Engine;

namespace {

constexpr float UncoverSeconds = 1.5f;
// Counted from the same start as the uncovering, which takes 1.5 seconds, so the title stands
// fully clear for about 1 second before loading begins.
constexpr float TitleSeconds = 2.5f;
constexpr std::string_view TitleScene = "ChapterTitleScene";
constexpr std::string_view MenuScene = "MainMenu";

// The scenes that the game opens by name, each for a part of its own. Loaded as a chapter's scenery, the title would
// open itself again and again, and the others would stand a second time beside their first.
constexpr std::array<std::string_view, 9> OwnScenes{"Application",
                                                    "Start",
                                                    "Splash",
                                                    MenuScene,
                                                    TitleScene,
                                                    "Run",
                                                    DialogueOverlay.sceneName,
                                                    TutorialOverlay.sceneName,
                                                    "Settings"};

}  // namespace

// One that is already loaded, such as the run scene, would be loaded twice.
bool ChapterTitleSceneManager::IsEnvironmentScene(const std::string& name) const {
    // The run scene's name is compared separately because it is a field and may differ from the
    // "Run" in the list. The test belongs after the run scene has loaded, so that Find sees
    // everything that is already there.
    return name != runSceneName && std::ranges::find(OwnScenes, name) == OwnScenes.end() && !Scenes().Find(name) &&
           Scenes().Exists(name);
}

void ChapterTitleSceneManager::Describe(Type<ChapterTitleSceneManager>& type) {
    type.Inject(&ChapterTitleSceneManager::Inject)
        .Field("chapterNumber", &ChapterTitleSceneManager::chapterNumber)
        .Field("chapterTitle", &ChapterTitleSceneManager::chapterTitle)
        .Field("runTxt", &ChapterTitleSceneManager::runTxt)
        .Field("fader", &ChapterTitleSceneManager::fader)
        .Field("environmentSceneName", &ChapterTitleSceneManager::environmentSceneName)
        .Field("runSceneName", &ChapterTitleSceneManager::runSceneName);
}

void ChapterTitleSceneManager::Inject(Orvik::Localization::ChapterManager& locManager,
                                      Orvik::Localization::UIManager& locUIManager) {
    chapterManager = &locManager;
    uiManager = &locUIManager;
}

void ChapterTitleSceneManager::OnStart() {
    fader->PlayFade(false, true, UncoverSeconds);
    BackgroundMusicPlayer::Try(&BackgroundMusicPlayer::PlaySfxChapterUnveil);
    ShowTitle();
    StartRoutine(LoadChapterAfterDelay());
}

void ChapterTitleSceneManager::ShowTitle() {
    const Chapter chapter = Chapter::Saved();
    // A run other than 1 or 2 leaves the label as the scene has it.
    if (chapter.run == 1) runTxt->text = uiManager->GetUI("home_first_reading", "text");
    if (chapter.run == 2) runTxt->text = uiManager->GetUI("home_second_reading", "text");
    // Outside the story there is no row to look up. The number, the title and environmentSceneName
    // then keep the values they had.
    if (!chapter.IsInStory()) return;

    // Run 1, chapter 3 gives "run1_chapter3_name" and "run1_chapter3_environment" for the
    // chapter's texts, and "chapter_3" for the number, which is the same in each run.
    const std::string rowKey = fmt::format("run{}_chapter{}", chapter.run, chapter.number);
    chapterID = rowKey + "_name";
    envID = rowKey + "_environment";
    uiChapterID = fmt::format("chapter_{}", chapter.number);
    chapterNumber->text = uiManager->GetUI(uiChapterID, "text");
    chapterTitle->text = chapterManager->GetChapter(chapterID, "text");
    environmentSceneName = chapterManager->GetChapter(envID, "text");
}

Routine ChapterTitleSceneManager::LoadChapterAfterDelay() {
    co_await Seconds(TitleSeconds);
    // Additive, so that the title stays on the screen while the board loads beside it.
    const SceneLoad run = Scenes().Load(runSceneName, LoadMode::Additive);
    co_await run;
    if (run.HasFailed()) {
        // The loader has said what is damaged. Taking the title away now would leave nothing on the screen to tap.
        Log::Warning("Run scene '{}' cannot be loaded: back to the main menu.", runSceneName);
        SceneFadeChanger::ChangeScene(std::string(MenuScene));
        co_return;
    }
    Log::Info("Run scene loaded additively");

    const bool isEnvironment = IsEnvironmentScene(environmentSceneName);
    if (isEnvironment) co_await Scenes().Load(environmentSceneName, LoadMode::Additive);
    // Null in two cases: the name was refused above, or its load left no such scene behind. Both
    // end in the branch that makes the run scene active.
    if (const auto environment = isEnvironment ? Scenes().Find(environmentSceneName) : nullptr) {
        Log::Info("Env scene {} loaded", environmentSceneName);
        Scenes().SetActive(environment);
    } else {
        Log::Warning("Env scene '{}' non trovata o non valida. Verr\uFFFD caricata solo la scena Run.",
                     environmentSceneName);
        Scenes().SetActive(Scenes().Find(runSceneName));
    }

    // Comes last, when the run scene is loaded and another scene has been made active, so the
    // title gives way to something that is ready to be seen.
    if (Scenes().Find(TitleScene)) {
        Log::Info("Unloading ChapterTitleScene...");
        Scenes().Unload(TitleScene);
    }
}
