/*
 * Applies the setting once, when the component is created; a setting that is absent or holds
 * anything but "true" switches the listed objects off.
 */
#include "Scripts/Utils/DebugController.h"

#include "Engine/Settings/Settings.h"

using namespace Engine;

void DebugController::Describe(Type<DebugController>& type) {
    type.Field("debugObjects", &DebugController::debugObjects);
}

void DebugController::OnCreate() {
    const bool isDebugActive = Settings().GetString("IsDebugActive", "false") == "true";
    for (const auto& debugObject : debugObjects) debugObject->SetActive(isDebugActive);
}
