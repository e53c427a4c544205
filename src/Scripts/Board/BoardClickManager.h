#pragma once

#include "Engine/Engine.h"
#include "Engine/Rendering/BoxCollider.h"

// Tells a tap from a drag, and hands a tap to the card under the pointer, unless a graphic of the interface covers it.
class BoardClickManager : public Engine::Component {
public:
    static void Describe(Engine::Type<BoardClickManager>& type);

    Engine::LayerMask cardLayer;
    // In screen pixels.
    float dragThreshold = 10;

protected:
    void OnFrame() override;

private:
    void TapCardAt(Vec2 screenPosition) const;

    Vec2 pointerDownPos{0};
    bool isDragging = false;
};
