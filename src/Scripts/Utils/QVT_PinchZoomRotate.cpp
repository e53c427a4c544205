/*
 * Takes part in a hand-over that runs from frame to frame: once isActive is set, two touches
 * switch the drag off and zoom, and an empty touch list switches it on again and ends the pinch. A
 * single finger that stays down changes nothing, so lifting one of two does not resume the drag.
 */
#include "Scripts/Utils/QVT_PinchZoomRotate.h"

#include "Engine/Input/Input.h"
#include "Scripts/Utils/QVT_Drag.h"

using namespace Engine;

void QVT_PinchZoomRotate::Describe(Type<QVT_PinchZoomRotate>& type) {
    type.Field("zoomSpeed", &QVT_PinchZoomRotate::zoomSpeed)
        .Field("minScale", &QVT_PinchZoomRotate::minScale)
        .Field("maxScale", &QVT_PinchZoomRotate::maxScale)
        .Field("isActive", &QVT_PinchZoomRotate::isActive)
        .Field("zoomEnabled", &QVT_PinchZoomRotate::zoomEnabled);
}

void QVT_PinchZoomRotate::OnEnable() {
    dragger = Object().Get<QVT_Drag>();
}

void QVT_PinchZoomRotate::OnFrame() {
    if (!isActive) return;
    const std::vector<Touch>& touches = Input::Touches();
    if (touches.size() == 2) {
        if (dragger) dragger->SetEnabled(false);
        const Vec2 span = touches[1].position - touches[0].position;
        // Fingers 300 pixels apart that each moved 10 outwards were 280 apart before; the
        // difference of 20 adds 0.2 to the scale at the default speed.
        const Vec2 previousSpan = span - (touches[1].movement - touches[0].movement);
        Zoom(glm::length(span) - glm::length(previousSpan));
    } else if (touches.empty()) {
        if (dragger) dragger->SetEnabled(true);
        isActive = false;
    }
}

void QVT_PinchZoomRotate::Zoom(float pixelsApart) const {
    if (pixelsApart == 0 || !zoomEnabled) return;
    Vec3 scale = GetTransform().LocalScale() + zoomSpeed * pixelsApart;
    if (glm::all(glm::lessThan(scale, Vec3(minScale)))) {
        scale = Vec3(minScale);
    } else if (glm::all(glm::greaterThan(scale, Vec3(maxScale)))) {
        scale = Vec3(maxScale);
    }
    GetTransform().SetLocalScale(scale);
}
