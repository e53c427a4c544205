/*
 * Plays a dialogue line by line, choosing for each line the box, the side and whether to animate.
 * OnStart settles the dialogue's id and counts its lines, which are numbered from 1. Each later
 * step goes through ShowNextDialogue, which hands the new line to the text controller and then
 * lays out the scene again. The layout compares the new speaker with lastCharacterSpoken, so that
 * field may change only after the comparison. PlayExit relies on the isNarrator and isLeft of the
 * line still on show.
 */
#include "Scripts/Dialogue/DialogueObjController.h"

#include "Engine/Rendering/Sprite.h"
#include "Engine/Ui/Image.h"
#include "Orvik/Localization/DialogueManager.h"
#include "Scripts/Dialogue/DialogueTextsController.h"
#include "Scripts/Dialogue/Speakers.h"
#include "Scripts/Overlay/NumberedRows.h"
#include "Scripts/Utils/Animations/UITweenerPosition.h"
#include "Scripts/Utils/BackgroundMusicPlayer.h"
#include "Scripts/Utils/CustomTweens/Animations/FadeInFromBottom.h"
#include "Scripts/Utils/CustomTweens/Animations/UIFade.h"

using namespace Engine;

namespace {

constexpr float NarratorFadeSeconds = 0.5f;
// Longer than the narrator's fade of 0.5 seconds, so a fade begun at the same moment is over
// first.
constexpr float ExitSeconds = 0.7f;

}  // namespace

void DialogueObjController::Describe(Type<DialogueObjController>& type) {
    type.Extends<OverlaySequencer>()
        .Field("isLeft", &DialogueObjController::isLeft)
        .Field("onEndDialgueCallback", &DialogueObjController::onEndDialgueCallback)
        .Field("dialogueBox", &DialogueObjController::dialogueBox)
        .Field("narratorBox", &DialogueObjController::narratorBox)
        .Field("avatarLeftGO", &DialogueObjController::avatarLeftGO)
        .Field("avatarRightGO", &DialogueObjController::avatarRightGO)
        .Field("arrowJump", &DialogueObjController::arrowJump)
        .Field("narratorArrowJump", &DialogueObjController::narratorArrowJump)
        .Field("dialogueTextsController", &DialogueObjController::dialogueTextsController)
        .Field("lastCharacterSpoken", &DialogueObjController::lastCharacterSpoken)
        .Field("isNarrator", &DialogueObjController::isNarrator)
        .Field("baseDialogueId", &DialogueObjController::baseDialogueId)
        .Field("currentDialogueIndex", &DialogueObjController::currentDialogueIndex)
        .Field("maxDialogueCount", &DialogueObjController::maxDialogueCount)
        .Method("SetCharacterImage", &DialogueObjController::SetCharacterImage)
        .Method("ShowNextDialogue", &DialogueObjController::ShowNextDialogue)
        .Inject(&DialogueObjController::Inject);
}

// The method is passed by name, so the string must match the one registered in Describe.
DialogueObjController::DialogueObjController() : OverlaySequencer(DialogueOverlay, "ShowNextDialogue", ExitSeconds) {}

void DialogueObjController::OnStart() {
    // Must come first, because both the line count and the row keys are built from this id.
    baseDialogueId = DialogueOverlay.IdToShow(baseDialogueId);
    CalculateMaxDialogueCount();
    SetCurrentDialogueId();
    InitializeDialogue();
}

void DialogueObjController::CalculateMaxDialogueCount() {
    maxDialogueCount = NumberedRows::Count(*dialogueManager, baseDialogueId);
}

void DialogueObjController::SetCurrentDialogueId() {
    dialogueTextsController->SetDialogueId(NumberedRows::Key(baseDialogueId, currentDialogueIndex));
}

void DialogueObjController::ShowNextDialogue() {
    // When Advance returns false, the line on show and its layout stay untouched here.
    if (!Advance(currentDialogueIndex, maxDialogueCount, onEndDialgueCallback)) return;
    SetCurrentDialogueId();
    dialogueTextsController->RefreshDialogue();
    // lastCharacterSpoken still names the speaker of the line before, since InitializeDialogue
    // replaces it only further down.
    if (!Speakers::AreSame(CharacterOfLine(currentDialogueIndex), lastCharacterSpoken)) {
        BackgroundMusicPlayer::Try(&BackgroundMusicPlayer::PlaySfxDialogueClose);
    }
    InitializeDialogue();
}

void DialogueObjController::InitializeDialogue() {
    // Both answers come from the text controller, so it must have been given the current line's id
    // before this runs.
    isNarrator = IsNarrator();
    isLeft = IsRed();
    dialogueBox->SetActive(!isNarrator);
    narratorBox->SetActive(isNarrator);
    // Has to run before lastCharacterSpoken is overwritten. Otherwise each named speaker would be
    // compared with himself, and no line after the first would get an entrance for a new one.
    SetInitialState();
    lastCharacterSpoken = CharacterOfLine(currentDialogueIndex);

    if (currentDialogueIndex == 1) BackgroundMusicPlayer::Try(&BackgroundMusicPlayer::PlaySfxPopOpen);
    if (isNarrator) {
        ShowNarrator();
    } else {
        ShowSpeaker();
    }
}

void DialogueObjController::SetInitialState() {
    avatarLeftGO->SetActive(!isNarrator && isLeft);
    avatarRightGO->SetActive(!isNarrator && !isLeft);
    // The first line gets its entrance whatever lastCharacterSpoken holds, as that is a registered
    // field and may not start out empty.
    playEntranceAnim = HasCharacterChangedFromPrevious() || currentDialogueIndex == 1;
    playExitAnim = WillCharacterChangeToNext();
}

void DialogueObjController::ShowNarrator() {
    const auto fade = narratorBox->Get<UIFade>();
    if (playEntranceAnim) {
        fade->PlayFade(true, true, NarratorFadeSeconds);
    } else {
        // A further line by the narrator puts the box straight at its end value, with no second
        // fade.
        fade->SetFadeValue(1);
    }
}

void DialogueObjController::ShowSpeaker() {
    const auto rise = dialogueBox->Get<FadeInFromBottom>();
    if (playEntranceAnim) {
        CurrentAvatar().PlayAnimation();
        rise->Animate();
    } else {
        // The same speaker goes on, so avatar and box are set to where their entrance would have
        // left them.
        CurrentAvatar().SetInFinalPosition();
        rise->SetInFinalState();
    }
}

void DialogueObjController::PlayExit() {
    if (isNarrator) {
        narratorBox->Get<UIFade>()->PlayFade(false, true, NarratorFadeSeconds);
    } else {
        CurrentAvatar().PlayBackwardsAnimation();
        dialogueBox->Get<FadeInFromBottom>()->AnimateBackwards();
    }
}

void DialogueObjController::SetCharacterImage(const std::shared_ptr<Sprite>& sprite) {
    // Both sides get the picture, so it is right whichever of them SetInitialState shows.
    avatarLeftGO->Get<Image>()->sprite = sprite;
    avatarRightGO->Get<Image>()->sprite = sprite;
}

bool DialogueObjController::IsNarrator() const {
    return dialogueTextsController->IsNarrator();
}

bool DialogueObjController::IsRed() const {
    return dialogueTextsController->IsRed();
}

bool DialogueObjController::HasCharacterChangedFromPrevious() const {
    const std::string character = CharacterOfLine(currentDialogueIndex);
    // A missing name on either side counts as a change, so a line without a character gets an
    // entrance.
    return character.empty() || lastCharacterSpoken.empty() || !Speakers::AreSame(character, lastCharacterSpoken);
}

// Only a change of side counts: one speaker on the right gives way to another without leaving.
bool DialogueObjController::WillCharacterChangeToNext() const {
    // The last line always leaves, and returning here avoids reading a row past the end.
    if (currentDialogueIndex == maxDialogueCount) return true;
    const std::string current = CharacterOfLine(currentDialogueIndex);
    const std::string next = CharacterOfLine(currentDialogueIndex + 1);
    // From one right-hand speaker to another both comparisons are equal, so there is no exit,
    // though the newcomer still gets an entrance. From Red to anyone else the second differs, and
    // the exit plays.
    return Speakers::IsNarratorCharacter(current) != Speakers::IsNarratorCharacter(next) ||
           Speakers::IsRedCharacter(current) != Speakers::IsRedCharacter(next);
}

std::string DialogueObjController::CharacterOfLine(int number) const {
    return dialogueManager->GetDialogue(NumberedRows::Key(baseDialogueId, number), "character");
}

// Follows isLeft, so it is right only after InitializeDialogue has set it for the line. Callers
// use it for speakers, not for the narrator.
UITweenerPosition& DialogueObjController::CurrentAvatar() const {
    return *(isLeft ? avatarLeftGO : avatarRightGO)->Get<UITweenerPosition>();
}
