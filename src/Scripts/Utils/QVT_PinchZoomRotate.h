#pragma once

#include "Engine/Engine.h"

class QVT_Drag;

// Scales its object with two fingers, and keeps the object's QVT_Drag switched off until all fingers are lifted.
// Despite its name it does not rotate.
class QVT_PinchZoomRotate : public Engine::Component {
public:
    static void Describe(Engine::Type<QVT_PinchZoomRotate>& type);

    // The change of scale for each pixel that the fingers move apart.
    float zoomSpeed = 0.01f;
    float minScale = 0.5f;
    float maxScale = 1.5f;
    // Set by the QVT_Drag.
    bool isActive = false;
    bool zoomEnabled = true;

protected:
    void OnEnable() override;
    void OnFrame() override;

private:
    void Zoom(float pixelsApart) const;

    Ref<QVT_Drag> dragger;
};
