#pragma once

#include "Engine/Engine.h"

// With high contrast on, turns the image of its object into a backdrop for the legacy text of another.
class HighContrastController_old : public Engine::Component {
public:
    static void Describe(Engine::Type<HighContrastController_old>& type);

    void SetHighContrast() const;

    Ref<SceneObject> textObj;
    // Black behind a white text and white behind a black one, in place of `backgroundColor`.
    bool backgroundColorProgrammaticallySetted = true;
    Color backgroundColor;
    float padding = 16;

protected:
    void OnStart() override;
};
