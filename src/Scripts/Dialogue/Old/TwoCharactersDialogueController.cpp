/*
 * Fills a box with two speakers, the first with the left picture of its cast entry and the second
 * with the right one, then gives each text its translation key. OnLastDialogueEnd ends the life of
 * the box.
 */
#include "Scripts/Dialogue/Old/TwoCharactersDialogueController.h"

void TwoCharactersDialogueController::Describe(Engine::Type<TwoCharactersDialogueController>& type) {
    type.Extends<CharacterBox>()
        .Field("char2_titleObj", &TwoCharactersDialogueController::char2_titleObj)
        .Field("char1_textObj", &TwoCharactersDialogueController::char1_textObj)
        .Field("char2_textObj", &TwoCharactersDialogueController::char2_textObj)
        .Field("char2_imageObj", &TwoCharactersDialogueController::char2_imageObj)
        .Method("SetDialogue", &TwoCharactersDialogueController::SetDialogue)
        .Method("OnLastDialogueEnd", &TwoCharactersDialogueController::OnLastDialogueEnd);
}

void TwoCharactersDialogueController::SetDialogue(const std::string& char1Name, const std::string& char2Name,
                                                  const std::string& char1TxtKey, const std::string& char2TxtKey) {
    ShowCharacter(char1Name, &CharacterPictures::left, *char1_titleObj, *char1_imageObj);
    ShowCharacter(char2Name, &CharacterPictures::right, *char2_titleObj, *char2_imageObj);
    // The text keys are used as they come, unlike the names, which ShowCharacter turns into keys
    // with a prefix and lower case.
    SetKey(*char1_textObj, char1TxtKey);
    SetKey(*char2_textObj, char2TxtKey);
}

void TwoCharactersDialogueController::OnLastDialogueEnd() {
    // The message goes out while the box still exists.
    TellRoot("OnTwoCharactersDialogueClosed");
    Object().Destroy();
}
