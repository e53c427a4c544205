#pragma once

#include <string>

#include "Engine/Engine.h"

class SceneOpener;

// Switches debugging off and leaves the first scene at once, through the SceneOpener beside it.
class StartSceneManager : public Engine::Component {
public:
    static void Describe(Engine::Type<StartSceneManager>& type);

    // Stores the choice; tables that are already loaded keep their language.
    void SetLanguage(const std::string& langToSet);

private:
    void OnStart() override;

    Ref<SceneOpener> sceneOpener;
};
