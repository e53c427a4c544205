#pragma once

#include "Scripts/Dialogue/Old/CharacterBox.h"

// A one-character box that reports its end to the object named "Root".
class GenericDialogueSetter : public SingleCharacterBox {
public:
    static void Describe(Engine::Type<GenericDialogueSetter>& type) {
        type.Extends<SingleCharacterBox>().Method("OnDialogueEnd", &GenericDialogueSetter::OnDialogueEnd);
    }

    void OnDialogueEnd() { TellRoot("OnGenericDialogueClosed"); }
};
