#pragma once

#include "Engine/Engine.h"

// Asks for the camera and the location as soon as it is created. A refusal has no consequence.
class PermissionAsker : public Engine::Component {
private:
    void OnCreate() override;

    static Routine AskForPermissions();
};
