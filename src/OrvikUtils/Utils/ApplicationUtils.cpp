/*
 * Asks the device port whether the application is playing, and only then runs the action, before
 * returning to the caller.
 */
#include "OrvikUtils/Utils/ApplicationUtils.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"
#include "Engine/Ports/Device.h"

using namespace Engine;

void Orvik::Utils::ApplicationUtils::InvokeIfPlaying(const std::function<void()>& act, std::string_view errorMsg) {
    if (Port<Device>().IsPlaying()) {
        act();
    } else {
        Log::Error("{}", errorMsg);
    }
}
