/*
 * Keeps an on/off state and enables the check mark to match it, on enabling and at each change.
 */
#include "Engine/Ui/Toggle.h"

#include "Engine/Data/Type.h"
#include "Engine/Ui/Graphic.h"

namespace Engine {

void Toggle::Describe(Type<Toggle>& type) {
    type.Extends<Widget>()
        .Field("isOn", &Toggle::isOn)
        .Field("checkMark", &Toggle::checkMark)
        .Field("onValueChanged", &Toggle::onValueChanged)
        .Method("SetIsOn", &Toggle::SetIsOn);
}

void Toggle::SetIsOn(bool value) {
    if (value == isOn) return;
    isOn = value;
    ShowCheckMark();
    // Raised last, so a listener finds the state and the check mark already up to date.
    onValueChanged.Raise(value);
}

void Toggle::OnEnable() {
    Widget::OnEnable();
    ShowCheckMark();
}

void Toggle::ShowCheckMark() const {
    if (checkMark) checkMark->SetEnabled(isOn);
}

}  // namespace Engine
