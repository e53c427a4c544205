/*
 * Turns a toggle's value changes into separate on and off events, and can swap its normal colour
 * along with them. wasOn holds the last known state, so a repeated value raises nothing. OnCreate
 * has to save the normal colour before any swap, because switching off restores that copy.
 */
#include "OrvikUtils/CanvasBrushes/CustomToggle.h"

#include "Engine/Ui/Toggle.h"

using namespace Engine;

namespace Orvik::CanvasBrushes {

void CustomToggle::Describe(Type<CustomToggle>& type) {
    type.Field("raiseOnStart", &CustomToggle::raiseOnStart)
        .Field("selectedColorBecomesOnColor", &CustomToggle::selectedColorBecomesOnColor)
        .Field("onSelected", &CustomToggle::onSelected)
        .Field("onUnselected", &CustomToggle::onUnselected)
        .Field("_toggle", &CustomToggle::_toggle)
        .Method("SetIsOn", &CustomToggle::SetIsOn)
        .Method("ChangeNormalColor", &CustomToggle::ChangeNormalColor);
}

const Ref<Toggle>& CustomToggle::Toggle() {
    // Looked up on first use and then kept, so callers need not wait for OnCreate.
    if (!_toggle) _toggle = Object().Get<Engine::Toggle>();
    return _toggle;
}

bool CustomToggle::IsOn() {
    return Toggle()->IsOn();
}

void CustomToggle::SetIsOn(bool value) {
    Toggle()->SetIsOn(value);
}

void CustomToggle::ChangeNormalColor() {
    ColorSet& colors = Toggle()->colors;
    // Reads the toggle and not wasOn, which OnToggleValueChanged updates only after this call.
    colors.normal = IsOn() ? colors.selected : savedNormalColor;
}

void CustomToggle::OnToggleValueChanged(bool value) {
    if (selectedColorBecomesOnColor) ChangeNormalColor();
    // The exchange stores the new value and returns the old one, so RaiseState already sees the
    // new state.
    if (std::exchange(wasOn, value) != value) RaiseState();
}

void CustomToggle::OnCreate() {
    savedNormalColor = Toggle()->colors.normal;
    Toggle()->onValueChanged.AddListener(this, &CustomToggle::OnToggleValueChanged);
    // Taken over without an event; the initial state is announced in OnStart, if at all.
    wasOn = IsOn();
}

void CustomToggle::OnStart() {
    // A toggle that starts off already has its normal colour.
    if (wasOn && selectedColorBecomesOnColor) ChangeNormalColor();
    if (raiseOnStart) RaiseState();
}

}  // namespace Orvik::CanvasBrushes
