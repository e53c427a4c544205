#pragma once

#include <vector>

#include "Engine/Engine.h"

// Hides listed objects for as long as it is enabled. Those that were hidden anyway stay hidden afterwards.
class LabelsVisibilityChanger : public Engine::Component {
public:
    static void Describe(Engine::Type<LabelsVisibilityChanger>& type);

    std::vector<Ref<SceneObject>> objs;

private:
    void OnEnable() override;
    void OnDisable() override;

    std::vector<Ref<SceneObject>> currentObjs;
};
