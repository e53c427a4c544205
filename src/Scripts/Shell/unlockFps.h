/*
 * Hands targetFps to the device once, when the component starts; changing the field afterwards
 * does not reach the device by itself.
 */
#pragma once

#include "Engine/Core/World.h"
#include "Engine/Engine.h"
#include "Engine/Ports/Device.h"

// Sets the application's target frame rate.
class unlockFps : public Engine::Component {
public:
    static void Describe(Engine::Type<unlockFps>& type) { type.Field("targetFps", &unlockFps::targetFps); }

    int targetFps = 60;

private:
    void OnStart() override { Engine::Port<Engine::Device>().SetTargetFrameRate(targetFps); }
};
