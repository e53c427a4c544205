#pragma once

#include "Engine/Engine.h"

// Shows the debug controls only when the setting "IsDebugActive" is "true".
class DebugController : public Engine::Component {
public:
    static void Describe(Engine::Type<DebugController>& type);

    std::vector<Ref<SceneObject>> debugObjects;

private:
    void OnCreate() override;
};
