#pragma once

#include <string>

#include "Engine/Engine.h"

namespace Engine {
class MeshText;
}
namespace Orvik::Localization {
class DialogueManager;
}

// Shows one line of a dialogue: the speaker's name and portrait at once, the text word by word.
class DialogueTextsController : public Engine::Component {
public:
    static void Describe(Engine::Type<DialogueTextsController>& type);

    void Inject(Orvik::Localization::DialogueManager& manager) { localizationManager = &manager; }

    // The row key of the line, such as "dialogue7_2".
    void SetDialogueId(const std::string& rowKey) { dialogueId = rowKey; }
    const std::string& GetCurrentDialogueId() const { return dialogueId; }
    void RefreshDialogue();
    // Ends the word-by-word reveal, for the reading aids take the text from the label.
    void ShowWholeLine();

    bool IsNarrator() const;
    bool IsRed() const;

    Ref<Engine::MeshText> titleTxt;
    Ref<Engine::MeshText> textTxt;
    Ref<Engine::MeshText> narratorTxt;

private:
    void OnStart() override { RefreshDialogue(); }

    std::string Character() const;
    const Ref<Engine::MeshText>& Body() const { return isNarrator ? narratorTxt : textTxt; }
    void ShowPortrait();
    Routine ShowText(std::string text);

    Orvik::Localization::DialogueManager* localizationManager = nullptr;
    bool isNarrator = false;
    std::string dialogueId;
    std::string shownLine;
    Engine::RoutineHandle wordRoutine;
};
