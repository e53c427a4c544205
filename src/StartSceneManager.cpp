/*
 * Stores its setting before it hands over to the SceneOpener, so that the scene opened next
 * already reads "false"; a SceneOpener has to sit on the same object.
 */
#include "StartSceneManager.h"

#include "Engine/Settings/Settings.h"
#include "Orvik/Localization/StoredLanguage.h"
#include "Scripts/Utils/SceneOpener.h"

using namespace Engine;

void StartSceneManager::Describe(Type<StartSceneManager>& type) {
    type.Method("SetLanguage", &StartSceneManager::SetLanguage);
}

void StartSceneManager::OnStart() {
    Settings().SetString("IsDebugActive", "false");
    Settings().Save();
    sceneOpener = Object().Get<SceneOpener>();
    sceneOpener->OpenOrEnd();
}

void StartSceneManager::SetLanguage(const std::string& langToSet) {
    Orvik::Localization::StoredLanguage::Save(langToSet);
}
