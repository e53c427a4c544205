/*
 * Starts the permission requests on creation, except in the editor.
 */
#include "Scripts/Shell/PermissionAsker.h"

#include "Engine/Core/World.h"
#include "Engine/Ports/Device.h"
#include "Scripts/Shell/Permissions.h"

void PermissionAsker::OnCreate() {
    if (!Engine::Port<Engine::Device>().IsEditor()) StartRoutine(AskForPermissions());
}

Routine PermissionAsker::AskForPermissions() {
    // The camera answer is awaited first, so the two requests below come only after it.
    co_await Permissions::AskForCameraAuthorization();
    Permissions::HasOrRequest(Permissions::FineLocation);
    Permissions::HasOrRequest(Permissions::Camera);
}
