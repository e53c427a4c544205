#pragma once

#include "Engine/Core/Component.h"

namespace Engine {

// Fades and switches off everything on and below its object. At alpha 0 it also lets the pointer through.
class CanvasGroup final : public Component {
public:
    static void Describe(Type<CanvasGroup>& type);

    float alpha = 1;
    // Off, its widgets are disabled but still in the pointer's way.
    bool interactable = true;
    // Off, the pointer reaches what lies behind.
    bool blocksPointer = true;
};

}  // namespace Engine
