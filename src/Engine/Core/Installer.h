#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/World.h"

namespace Engine {

// A component that binds services. The installers of a scene or copy run before anything in it is injected.
class Installer : public Component {
public:
    virtual void InstallBindings() = 0;

protected:
    static Services& Container() { return World::Current().Container(); }
};

}  // namespace Engine
