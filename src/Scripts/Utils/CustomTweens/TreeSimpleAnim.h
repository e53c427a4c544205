#pragma once

#include "Engine/Engine.h"

// Sways an object about its z axis for ever, each time by a new angle and at a new pace.
class TreeSimpleAnim : public Engine::Component {
private:
    void OnStart() override { Sway(); }
    void Sway();
};
