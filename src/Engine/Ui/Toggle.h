#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Ui/Widget.h"

namespace Engine {

// A switch that each click flips.
class Toggle final : public Widget {
public:
    static void Describe(Type<Toggle>& type);

    bool IsOn() const { return isOn; }
    // Raises onValueChanged when it changes the state.
    void SetIsOn(bool value);

    // Shown while the toggle is on.
    Ref<Graphic> checkMark;
    Event<bool> onValueChanged;

private:
    void OnEnable() override;
    void OnClicked() override { SetIsOn(!isOn); }
    void ShowCheckMark() const;

    bool isOn = false;
};

}  // namespace Engine
