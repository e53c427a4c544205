/*
 * Turns the saved run and chapter into localization keys and shows the two texts found under them,
 * once at start and again whenever UpdateChapterText is called.
 */
#include "Scripts/UIManager/UIChapterIndicator.h"

#include "Engine/Ui/Label.h"
#include "Orvik/Localization/ChapterManager.h"
#include "Scripts/PlayerPrefsManager.h"
#include "Scripts/Runs/Chapter.h"

using namespace Engine;

void UIChapterIndicator::Describe(Type<UIChapterIndicator>& type) {
    type.Inject(&UIChapterIndicator::Inject)
        .Field("chapterIndicator", &UIChapterIndicator::chapterIndicator)
        .Field("scopeIndicator", &UIChapterIndicator::scopeIndicator)
        .Field("chapterID", &UIChapterIndicator::chapterID)
        .Field("scopeID", &UIChapterIndicator::scopeID);
}

void UIChapterIndicator::OnStart() {
    UpdateChapterText(PlayerPrefsManager::GetCurrentChapter(), PlayerPrefsManager::GetCurrentRun());
}

void UIChapterIndicator::UpdateChapterText(int currentChapter, int currentRun) {
    // Chapter takes the run first, the reverse of this method's parameters. On an early return the
    // old keys and texts stay.
    if (!Chapter{currentRun, currentChapter}.IsInStory()) return;
    // Run 1, chapter 2 gives "run1_chapter2_name" here and "run1_chapter2_scope" below.
    chapterID = fmt::format("run{}_chapter{}_name", currentRun, currentChapter);
    scopeID = fmt::format("run{}_chapter{}_scope", currentRun, currentChapter);
    chapterIndicator->text = chapterManager->GetChapter(chapterID, "text");
    scopeIndicator->text = chapterManager->GetChapter(scopeID, "text");
}
