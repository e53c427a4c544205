/*
 * Subscribes at creation to the text input on its own object and raises `onEmpty` or `onFilled`
 * for each change, so further typing into a filled input raises `onFilled` again.
 */
#include "OrvikUtils/Textual/InputEmptyFilledEvents.h"

#include "Engine/Ui/TextInput.h"

using namespace Engine;

namespace Orvik::Textual {

void InputEmptyFilledEvents::Describe(Type<InputEmptyFilledEvents>& type) {
    type.Field("onEmpty", &InputEmptyFilledEvents::onEmpty)
        .Field("onFilled", &InputEmptyFilledEvents::onFilled)
        .Method("OnValueChanged", &InputEmptyFilledEvents::OnValueChanged);
}

void InputEmptyFilledEvents::OnCreate() {
    Object().Get<TextInput>()->onValueChanged.AddListener(this, &InputEmptyFilledEvents::OnValueChanged);
}

}  // namespace Orvik::Textual
