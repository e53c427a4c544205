/*
 * Listens to three buttons and counts the correct presses in currentStep. Each press is checked
 * first for the pause since the last one, then for being the expected button. The third correct
 * press clears the count, overwrites the saved progress and opens the chapter title scene.
 */
#include "Scripts/MainMenu/TripleButtonSequence.h"

#include "Engine/Settings/Settings.h"
#include "Engine/Ui/Button.h"
#include "Scripts/PlayerPrefsManager.h"
#include "Scripts/Runs/Chapter.h"
#include "Scripts/Utils/SceneOpener.h"

using namespace Engine;

namespace {

constexpr int ApproachPoints = 6;

}  // namespace

void TripleButtonSequence::Describe(Type<TripleButtonSequence>& type) {
    type.Field("sceneOpener", &TripleButtonSequence::sceneOpener)
        .Field("button1", &TripleButtonSequence::button1)
        .Field("button2", &TripleButtonSequence::button2)
        .Field("button3", &TripleButtonSequence::button3)
        .Field("maxDelay", &TripleButtonSequence::maxDelay);
}

void TripleButtonSequence::OnStart() {
    sequence = {button1, button2, button3};
    for (const auto& button : sequence) {
        button->onClick.AddListener(this, [this, button] { OnButtonPressed(button); });
    }
}

void TripleButtonSequence::OnButtonPressed(const Ref<Button>& pressed) {
    // The pause is checked before the button, so a late press starts over yet can still count as
    // the first. With maxDelay 1, button2 pressed 1.5 seconds after button1 meets step 0 and is
    // refused.
    if (Time::Now() - lastPressTime > maxDelay) ResetSequence();
    if (pressed != GetCurrentExpected()) {
        ResetSequence();
        return;
    }
    lastPressTime = Time::Now();
    if (++currentStep < sequence.size()) return;

    Log::Info("Sequenza completata!");
    // At 3, currentStep is past the end of the sequence that GetCurrentExpected indexes, so it
    // returns to 0 first.
    ResetSequence();
    OpenLastChapter();
}

void TripleButtonSequence::ResetSequence() {
    currentStep = 0;
    lastPressTime = 0;
}

void TripleButtonSequence::OpenLastChapter() {
    // The resets come first, so that the points, run and chapter set after them stand.
    PlayerPrefsManager::ResetAllForNewGame();
    PlayerPrefsManager::ResetPsPfToDefault();
    PlayerPrefsManager::SetCurrentTPoints(ApproachPoints);
    PlayerPrefsManager::SetCurrentFPoints(ApproachPoints);
    PlayerPrefsManager::SetCurrentCPoints(ApproachPoints);
    PlayerPrefsManager::SetCurrentRun(LastChapter.run);
    PlayerPrefsManager::SetCurrentChapter(LastChapter.number);
    Settings().SetInt(PlayerPrefsManager::SAVE_GAME_KEY, 0);
    Settings().Save();

    sceneOpener->sceneToOpen = "ChapterTitleScene";
    sceneOpener->Open();
}
