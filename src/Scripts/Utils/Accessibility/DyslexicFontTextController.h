#pragma once

#include "Engine/Engine.h"

// Replaces the Alegreya fonts of all labels on and below its object. TextPropertisUpdater does the same for Lora.
class DyslexicFontTextController : public Engine::Component {
public:
    void SetDyslexicFontInChildren() const;

protected:
    void OnCreate() override;
};
