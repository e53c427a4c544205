/*
 * Puts one row of the dialogue table on screen. RefreshDialogue stops the running reveal, fills
 * the title and the portrait from the row named by dialogueId, then starts a routine that appends
 * the text word by word. isNarrator is set early in each refresh, because it decides which label
 * Body returns and whether a portrait is looked up. shownLine keeps the full text, so that
 * ShowWholeLine can finish the line at once.
 */
#include "Scripts/Dialogue/DialogueTextsController.h"

#include <stdexcept>

#include "Engine/Ui/Label.h"
#include "Engine/Unicode/Unicode.h"
#include "Orvik/Localization/DialogueManager.h"
#include "Scripts/Dialogue/DialogueCharacterImageProvider.h"
#include "Scripts/Dialogue/DialogueObjController.h"
#include "Scripts/Dialogue/Speakers.h"

using namespace Engine;

namespace {

constexpr float WordSeconds = 0.1f;

}  // namespace

void DialogueTextsController::Describe(Type<DialogueTextsController>& type) {
    type.Field("titleTxt", &DialogueTextsController::titleTxt)
        .Field("textTxt", &DialogueTextsController::textTxt)
        .Field("narratorTxt", &DialogueTextsController::narratorTxt)
        .Field("isNarrator", &DialogueTextsController::isNarrator)
        .Field("dialogueId", &DialogueTextsController::dialogueId)
        .Method("SetDialogueId", &DialogueTextsController::SetDialogueId)
        .Method("RefreshDialogue", &DialogueTextsController::RefreshDialogue)
        .Method("ShowWholeLine", &DialogueTextsController::ShowWholeLine)
        .Inject(&DialogueTextsController::Inject);
}

void DialogueTextsController::RefreshDialogue() {
    // Two reveals at once would append to the same label and mix their words, so the old one stops
    // before the labels are cleared.
    StopRoutine(wordRoutine);
    // Both labels are emptied, since the previous line may have used the other one.
    textTxt->text.clear();
    narratorTxt->text.clear();
    isNarrator = IsNarrator();
    titleTxt->text = Character();
    ShowPortrait();
    shownLine = localizationManager->GetDialogue(dialogueId, "text");
    wordRoutine = StartRoutine(ShowText(shownLine));
}

void DialogueTextsController::ShowWholeLine() {
    StopRoutine(wordRoutine);
    // Assigns instead of appending, so the words already revealed do not appear twice.
    Body()->text = shownLine;
}

// Portraits are named in Italian, whatever the language on screen.
void DialogueTextsController::ShowPortrait() {
    std::string character;
    std::string emotion;
    try {
        character = localizationManager->GetDialogueIT(dialogueId, "character");
        if (!isNarrator) emotion = localizationManager->GetDialogueIT(dialogueId, "emotion");
    } catch (const std::out_of_range&) {
        Log::Error("The dialogue line \"{}\" is missing from the Italian table", dialogueId);
        // If the emotion lookup is the one that throws, the character already read is replaced
        // too, and the emotion stays empty.
        character = DialogueCharacterImageProvider::UnknownCharacter;
    }
    if (isNarrator) return;

    if (const auto provider = SceneObject::Find("DialogueCharacterImageProvider")) {
        const auto portrait = provider->Get<DialogueCharacterImageProvider>()->GetCharacterImage(character, emotion);
        Object().Get<DialogueObjController>()->SetCharacterImage(portrait);
    }
}

// The text is taken by value: the routine keeps its own copy across the waits, even if shownLine
// changes meanwhile.
Routine DialogueTextsController::ShowText(std::string text) {
    if (text.empty()) co_return;
    const Ref<MeshText> body = Body();
    const std::vector<std::string> words = Unicode::Split(text, ' ');
    for (const std::string& word : words) {
        // The last word gets a space too: "Hello there" ends as "Hello there " here, but without
        // it in ShowWholeLine.
        body->text += word + ' ';
        co_await Seconds(WordSeconds);
    }
}

bool DialogueTextsController::IsNarrator() const {
    return Speakers::IsNarratorCharacter(Character());
}

bool DialogueTextsController::IsRed() const {
    return Speakers::IsRedCharacter(Character());
}

std::string DialogueTextsController::Character() const {
    return localizationManager->GetDialogue(dialogueId, "character");
}
