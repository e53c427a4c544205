/*
 * Checks and requests permissions through the device port.
 */
#include "Scripts/Shell/Permissions.h"

#include "Engine/Core/World.h"
#include "Engine/Ports/Device.h"

using namespace Engine;

bool Permissions::HasOrRequest(std::string_view permission) {
    if (Port<Device>().HasPermission(permission)) return true;
    Port<Device>().RequestPermission(permission);
    // The request is not awaited, so the result is false even if the player then grants it.
    return false;
}

Routine Permissions::AskForCameraAuthorization() {
    Port<Device>().RequestCameraAuthorization();
    const auto isAnswered = [] { return Port<Device>().CameraAuthorization() != Authorization::Pending; };
    // Ends at the first check that finds the status no longer pending.
    co_await Until(isAnswered);
}
