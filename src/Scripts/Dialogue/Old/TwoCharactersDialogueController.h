#pragma once

#include "Scripts/Dialogue/Old/CharacterBox.h"

// A box in which two characters say one text each.
class TwoCharactersDialogueController : public CharacterBox {
public:
    static void Describe(Engine::Type<TwoCharactersDialogueController>& type);

    void SetDialogue(const std::string& char1Name, const std::string& char2Name, const std::string& char1TxtKey,
                     const std::string& char2TxtKey);
    // Reports to the object named "Root", and removes the box.
    void OnLastDialogueEnd();

    Ref<SceneObject> char2_titleObj;
    Ref<SceneObject> char1_textObj;
    Ref<SceneObject> char2_textObj;
    Ref<SceneObject> char2_imageObj;
};
