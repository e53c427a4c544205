/*
 * Registers the opener's dialogue id, its two opening methods and its injection, so the engine can
 * reach them by name.
 */
#include "Scripts/Dialogue/DialogueSceneOpener.h"

#include "Orvik/Localization/DialogueManager.h"

void DialogueSceneOpener::Describe(Engine::Type<DialogueSceneOpener>& type) {
    type.Field("dialogueId", &DialogueSceneOpener::dialogueId)
        .Method("Open", &DialogueSceneOpener::Open)
        .Method("LoadScene", &DialogueSceneOpener::LoadScene)
        .Inject(&DialogueSceneOpener::Inject);
}
