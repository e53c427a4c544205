#pragma once

#include <string>

#include "Engine/Engine.h"

// Opens a scene by name, or goes back to the one that was left last.
class SceneOpener : public Engine::Component {
public:
    static void Describe(Engine::Type<SceneOpener>& type);

    // Goes back when no scene is named.
    void Open();
    // From a scene that leads on and has nothing more to show: when the scene cannot be loaded, the game ends.
    void OpenOrEnd();
    void GoBack();

    std::string sceneToOpen;

protected:
    void OnStart() override;

private:
    static void SavePrevScene();
    static void LoadScene(const std::string& name);
};
