/*
 * Registers the tutorial's id and two equivalent ways to open it, Open and LoadScene.
 */
#include "Scripts/Tutorial/TutorialSceneOpener.h"

void TutorialSceneOpener::Describe(Engine::Type<TutorialSceneOpener>& type) {
    type.Field("tutorialId", &TutorialSceneOpener::tutorialId)
        .Method("Open", &TutorialSceneOpener::Open)
        .Method("LoadScene", &TutorialSceneOpener::LoadScene);
}
