/*
 * Edits the saved player values with sliders and moves the game to another chapter. OnStart loads
 * the sliders, the dropdown and the current run and chapter from PlayerPrefsManager; the listeners
 * live from OnEnable to OnDisable. Saving writes the values to the preferences and, if a
 * playerManager is set, to the running HUD as well. The chosen key is then parsed into a run and a
 * chapter, and if they differ from the current ones and ChapterExit grants the claim, the title
 * scene is loaded.
 */
#include "Scripts/UIPauseMenu/UIDebugMenuManager.h"

#include <algorithm>

#include "Engine/Math/Numbers.h"
#include "Engine/Scenes/SceneList.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Dropdown.h"
#include "Engine/Ui/Label.h"
#include "Engine/Ui/Slider.h"
#include "Scripts/PlayerPrefsManager.h"
#include "Scripts/Runs/Chapter.h"
#include "Scripts/Runs/ChapterExit.h"
#include "Scripts/UIManager/UIPlayerManager.h"

using namespace Engine;

namespace {

// Takes `word` and the digits after it off the front of `text`, and answers the digits; none when it begins otherwise.
std::string_view TakeDigitsAfter(std::string_view word, std::string_view& text) {
    // On a mismatch the text stays untouched, and the empty answer tells the caller so.
    if (!text.starts_with(word)) return {};
    text.remove_prefix(word.size());
    // If the digits run to the end, the search gives npos and substr takes all that is left. From
    // "Run2_Chapter10" the word "Run" yields "2" and leaves "_Chapter10" for the next call.
    const std::string_view digits = text.substr(0, text.find_first_not_of("0123456789"));
    text.remove_prefix(digits.size());
    return digits;
}

void ShowWhole(const Ref<MeshText>& label, float value) {
    // SaveStats uses the same conversion, so the number on the label is the number that gets
    // saved.
    label->text = std::to_string(TruncateToInt(value));
}

}  // namespace

void UIDebugMenuManager::Describe(Type<UIDebugMenuManager>& type) {
    type.Field("chapterDropdown", &UIDebugMenuManager::chapterDropdown)
        .Field("feedbackText", &UIDebugMenuManager::feedbackText)
        .Field("psSlider", &UIDebugMenuManager::psSlider)
        .Field("pfSlider", &UIDebugMenuManager::pfSlider)
        .Field("tSlider", &UIDebugMenuManager::tSlider)
        .Field("cSlider", &UIDebugMenuManager::cSlider)
        .Field("fSlider", &UIDebugMenuManager::fSlider)
        .Field("psValueText", &UIDebugMenuManager::psValueText)
        .Field("pfValueText", &UIDebugMenuManager::pfValueText)
        .Field("tValueText", &UIDebugMenuManager::tValueText)
        .Field("cValueText", &UIDebugMenuManager::cValueText)
        .Field("fValueText", &UIDebugMenuManager::fValueText)
        .Field("unifiedSaveButton", &UIDebugMenuManager::unifiedSaveButton)
        .Field("playerManager", &UIDebugMenuManager::playerManager)
        .Field("deleteEnemyOutcomesButton", &UIDebugMenuManager::deleteEnemyOutcomesButton)
        .Field("chapterKeys", &UIDebugMenuManager::chapterKeys)
        .Method("SaveStatsAndMaybeChangeChapter", &UIDebugMenuManager::SaveStatsAndMaybeChangeChapter);
}

void UIDebugMenuManager::OnStart() {
    psSlider->SetValue(static_cast<float>(PlayerPrefsManager::GetCurrentPs()));
    pfSlider->SetValue(static_cast<float>(PlayerPrefsManager::GetCurrentPf()));
    tSlider->SetValue(static_cast<float>(PlayerPrefsManager::GetCurrentTPoints()));
    cSlider->SetValue(static_cast<float>(PlayerPrefsManager::GetCurrentCPoints()));
    fSlider->SetValue(static_cast<float>(PlayerPrefsManager::GetCurrentFPoints()));
    // Filling the labels directly makes them right whether or not setting a slider has raised its
    // listener.
    UpdateValueTexts();

    chapterDropdown->SetOptions(chapterKeys);
    currentRun = PlayerPrefsManager::GetCurrentRun();
    currentChapter = PlayerPrefsManager::GetCurrentChapter();
    // Keys are compared by the numbers they parse to, not by their text. If two keys stand for the
    // same chapter, the first in the list is selected.
    const auto current = std::ranges::find_if(chapterKeys, [this](const std::string& key) {
        int run = 0;
        int chapter = 0;
        return TryParseChapter(key, run, chapter) && run == currentRun && chapter == currentChapter;
    });
    // When no key fits the current chapter, the dropdown keeps the choice it had.
    if (current != chapterKeys.end()) chapterDropdown->SetValue(static_cast<int>(current - chapterKeys.begin()));
}

// Each listener added here has its removal in OnDisable; without that pair, every reopening of the
// panel would add another and one click would save several times.
void UIDebugMenuManager::OnEnable() {
    unifiedSaveButton->onClick.AddListener(this, &UIDebugMenuManager::SaveStatsAndMaybeChangeChapter);
    psSlider->onValueChanged.AddListener(this, &UIDebugMenuManager::UpdatePsText);
    pfSlider->onValueChanged.AddListener(this, &UIDebugMenuManager::UpdatePfText);
    tSlider->onValueChanged.AddListener(this, &UIDebugMenuManager::UpdateTText);
    cSlider->onValueChanged.AddListener(this, &UIDebugMenuManager::UpdateCText);
    fSlider->onValueChanged.AddListener(this, &UIDebugMenuManager::UpdateFText);
    deleteEnemyOutcomesButton->onClick.AddListener(this, &PlayerPrefsManager::DeleteAllEnemyOutcomes);
}

void UIDebugMenuManager::OnDisable() {
    for (const auto& button : {unifiedSaveButton, deleteEnemyOutcomesButton}) button->onClick.RemoveListeners(this);
    for (const auto& slider : {psSlider, pfSlider, tSlider, cSlider, fSlider}) {
        slider->onValueChanged.RemoveListeners(this);
    }
}

void UIDebugMenuManager::UpdatePsText(float value) {
    ShowWhole(psValueText, value);
}

void UIDebugMenuManager::UpdatePfText(float value) {
    ShowWhole(pfValueText, value);
}

void UIDebugMenuManager::UpdateTText(float value) {
    ShowWhole(tValueText, value);
}

void UIDebugMenuManager::UpdateCText(float value) {
    ShowWhole(cValueText, value);
}

void UIDebugMenuManager::UpdateFText(float value) {
    ShowWhole(fValueText, value);
}

void UIDebugMenuManager::UpdateValueTexts() {
    UpdatePsText(psSlider->Value());
    UpdatePfText(pfSlider->Value());
    UpdateTText(tSlider->Value());
    UpdateCText(cSlider->Value());
    UpdateFText(fSlider->Value());
}

void UIDebugMenuManager::SaveStatsAndMaybeChangeChapter() {
    // Once some exit has been claimed, the scene is on its way out, so not even the stats are
    // written.
    if (ChapterExit::IsClaimed()) return;
    SaveStats();

    const std::string key = chapterDropdown->ChosenText();
    int run = 0;
    int chapter = 0;
    if (!TryParseChapter(key, run, chapter)) {
        // The stats have been saved by now; a bad key only prevents the change of chapter.
        feedbackText->text = fmt::format("Error parsing '{}'", key);
        Log::Write(Log::Level::Error, feedbackText->text);
    } else if (run == currentRun && chapter == currentChapter) {
        Log::Info("Selected chapter is the same. No scene change.");
        feedbackText->text = "Stats saved. No chapter change.";
    } else if (ChapterExit::Claim(*this)) {
        // Reached only with the claim in hand. If the claim is refused, the stats stay saved but
        // no scene is loaded and the feedback text does not change.
        Log::Info("Changing chapter from Run{0}_Chapter{1} to Run{2}_Chapter{3}", currentRun, currentChapter, run,
                  chapter);
        // The target has to be stored before the load, because the call to Load passes nothing but
        // the name of the scene.
        PlayerPrefsManager::SaveEndOfChapterDefault(run, chapter);
        Scenes().Load("ChapterTitleScene");
    }
}

void UIDebugMenuManager::SaveStats() {
    // Each slider is read once, up front, so the preferences and the HUD get the same whole
    // numbers.
    const int ps = TruncateToInt(psSlider->Value());
    const int pf = TruncateToInt(pfSlider->Value());
    const int t = TruncateToInt(tSlider->Value());
    const int c = TruncateToInt(cSlider->Value());
    const int f = TruncateToInt(fSlider->Value());
    PlayerPrefsManager::SetCurrentPs(ps);
    PlayerPrefsManager::SetCurrentPf(pf);
    PlayerPrefsManager::SetCurrentTPoints(t);
    PlayerPrefsManager::SetCurrentCPoints(c);
    PlayerPrefsManager::SetCurrentFPoints(f);
    // The HUD keeps its own copy of these values, so writing the preferences alone would not
    // change what the player sees now.
    if (playerManager) {
        Log::Info("Updating UIPlayerManager with new values...");
        playerManager->SetPS(ps);
        playerManager->SetPF(pf);
        // The order here is T, F, C, not the T, C, F used above; all three are ints, so the
        // compiler would not notice a swap.
        playerManager->UpdateStatsFromUI(t, f, c);
    }
    Log::Info("Stats saved successfully.");
}

std::vector<std::string> UIDebugMenuManager::DefaultChapterKeys() {
    std::vector<std::string> keys;
    for (const TestBoard& board : TestBoards) keys.emplace_back(board.name);
    // Each of the two chapters stands for its whole run: a last chapter with run 1 and number 3
    // would add Run1_Chapter1 to Run1_Chapter3. The keys must keep the form that TryParseChapter
    // reads.
    for (const Chapter last : {EndOfFirstRun, LastChapter}) {
        for (int chapter = 1; chapter <= last.number; ++chapter)
            keys.push_back(fmt::format("Run{}_Chapter{}", last.run, chapter));
    }
    return keys;
}

bool UIDebugMenuManager::TryParseChapter(std::string_view key, int& run, int& chapter) {
    // Clearing both first means that each way of failing below leaves them at 0.
    run = 0;
    chapter = 0;
    // Names of test boards are tried first and must match the whole key; they need not contain any
    // numbers.
    if (const auto* board = std::ranges::find(TestBoards, key, &TestBoard::name); board != TestBoards.end()) {
        run = board->chapter.run;
        chapter = board->chapter.number;
        return true;
    }
    // The first "Run<digits>_Chapter<digits>" counts, wherever in the key it stands.
    for (; !key.empty(); key.remove_prefix(1)) {
        // Each try works on a copy, so a failed one costs the key a single character. With
        // "XRun2_Chapter5" the try at "X" finds nothing, and the next one yields 2 and 5.
        std::string_view rest = key;
        const std::string_view runDigits = TakeDigitsAfter("Run", rest);
        const std::string_view chapterDigits = TakeDigitsAfter("_Chapter", rest);
        // Both numbers need at least one digit, so "Run_Chapter5" and "Run2" do not count and the
        // search moves on.
        if (runDigits.empty() || chapterDigits.empty()) continue;

        const std::optional<int> runNumber = ParseInt(runDigits);
        const std::optional<int> chapterNumber = ParseInt(chapterDigits);
        // Only digits get this far, so a failure means a number too large for an int. That ends
        // the search instead of trying later positions.
        if (!runNumber || !chapterNumber) return false;
        run = *runNumber;
        chapter = *chapterNumber;
        return true;
    }
    return false;
}
