#pragma once

#include "Engine/Engine.h"

namespace Engine {
class Toggle;
}  // namespace Engine

namespace Orvik::CanvasBrushes {

// Gives a toggle separate events for on and off and, if wanted, a colour of its own while it is on.
class CustomToggle final : public Engine::Component {
public:
    static void Describe(Engine::Type<CustomToggle>& type);

    // The one beside it, unless the scene names another.
    const Ref<Engine::Toggle>& Toggle();
    bool IsOn();
    void SetIsOn(bool value);
    void ChangeNormalColor();
    void OnToggleValueChanged(bool value);

    bool raiseOnStart = true;
    bool selectedColorBecomesOnColor = false;
    Event<> onSelected;
    Event<> onUnselected;

private:
    void OnCreate() override;
    void OnStart() override;
    void RaiseState() const { (wasOn ? onSelected : onUnselected).Raise(); }

    Ref<Engine::Toggle> _toggle;
    bool wasOn = false;
    Color savedNormalColor;
};

}  // namespace Orvik::CanvasBrushes
