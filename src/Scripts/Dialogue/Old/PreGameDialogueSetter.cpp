/*
 * Gets the permission for the camera before it opens the AR scene, by one route on Android and
 * another elsewhere. The Android route checks, and calls itself again after a pause while the
 * permission is lacking. The other waits for a single answer and opens the scene only if it was
 * granted.
 */
#include "Scripts/Dialogue/Old/PreGameDialogueSetter.h"

#include "Engine/Core/World.h"
#include "Engine/Ports/Device.h"
#include "Scripts/Shell/Permissions.h"
#include "Scripts/Utils/SceneOpener.h"

using namespace Engine;

namespace {

constexpr float RetrySeconds = 3;

}  // namespace

void PreGameDialogueSetter::Describe(Type<PreGameDialogueSetter>& type) {
    type.Extends<SingleCharacterBox>()
        .Method("OpenARGame", &PreGameDialogueSetter::OpenARGame)
        .Method("OpenARGameAndroid", &PreGameDialogueSetter::OpenARGameAndroid);
}

void PreGameDialogueSetter::OpenARGame() {
    Log::Info("OpenARGame");
    if (Port<Device>().IsAndroid()) {
        OpenARGameAndroid();
    } else {
        StartRoutine(OpenIfAuthorized());
    }
}

void PreGameDialogueSetter::OpenARGameAndroid() {
    if (Permissions::HasOrRequest(Permissions::Camera)) {
        OpenScene();
    } else {
        // The method is given as a string, so a new name has to be changed here and in Describe as
        // well.
        CallLater("OpenARGameAndroid", RetrySeconds);
    }
}

Routine PreGameDialogueSetter::OpenIfAuthorized() {
    co_await Permissions::AskForCameraAuthorization();
    // Any other answer ends the routine with the box still open, and nothing retries.
    if (Port<Device>().CameraAuthorization() == Authorization::Granted) OpenScene();
}

void PreGameDialogueSetter::OpenScene() {
    const auto opener = Object().Get<SceneOpener>();
    opener->sceneToOpen = "ARGame";
    opener->Open();
}
