#pragma once

#include "Scripts/UIManager/PanelFwd.h"

// One bar of the HUD: a fill and the numbers "value/maximum".
class UIBarController : public Engine::Component {
public:
    static void Describe(Engine::Type<UIBarController>& type);

    void SetValue(int val);
    // The fill follows with the next value.
    void SetMaxValue(int val);
    int GetValue() const { return currentVal; }
    // Always by one.
    void DecreasePoints(int /*val*/) { SetValue(currentVal - 1); }

    Ref<Engine::MeshText> maxValTxt;
    Ref<Engine::MeshText> currentValTxt;
    Ref<SceneObject> barObj;
    int maxVal = 10;
    int currentVal = 10;
};
