#pragma once

#include <memory>

#include "Scripts/Overlay/OverlaySequencer.h"

namespace Engine {
class Sprite;
}
namespace Orvik::Localization {
class DialogueManager;
}
class DialogueTextsController;
class UITweenerPosition;

// Steps through the lines of a dialogue, and brings boxes and portraits in and out as the speakers change. Red stands
// on the left, everybody else on the right, and the narrator has a box of his own.
class DialogueObjController : public OverlaySequencer {
public:
    static void Describe(Engine::Type<DialogueObjController>& type);

    DialogueObjController();

    void Inject(Orvik::Localization::DialogueManager& manager) { dialogueManager = &manager; }

    void SetCharacterImage(const std::shared_ptr<Engine::Sprite>& sprite);
    bool IsNarrator() const;
    bool IsRed() const;

    bool isLeft = true;
    Event<> onEndDialgueCallback;
    Ref<SceneObject> dialogueBox;
    Ref<SceneObject> narratorBox;
    Ref<SceneObject> avatarLeftGO;
    Ref<SceneObject> avatarRightGO;
    Ref<SceneObject> arrowJump;
    Ref<SceneObject> narratorArrowJump;
    Ref<DialogueTextsController> dialogueTextsController;

private:
    void OnStart() override;
    std::vector<Ref<SceneObject>> Arrows() const override { return {arrowJump, narratorArrowJump}; }
    void PlayExit() override;

    void CalculateMaxDialogueCount();
    void SetCurrentDialogueId();
    void ShowNextDialogue();
    void InitializeDialogue();
    void SetInitialState();
    void ShowNarrator();
    void ShowSpeaker();

    bool HasCharacterChangedFromPrevious() const;
    bool WillCharacterChangeToNext() const;
    std::string CharacterOfLine(int number) const;
    UITweenerPosition& CurrentAvatar() const;

    std::string lastCharacterSpoken;
    bool isNarrator = false;
    std::string baseDialogueId;
    int currentDialogueIndex = 1;
    int maxDialogueCount = 0;
    Orvik::Localization::DialogueManager* dialogueManager = nullptr;
};
