/*
 * Describes a button as a widget with a click event.
 */
#include "Engine/Ui/Button.h"

#include "Engine/Data/Type.h"

namespace Engine {

void Button::Describe(Type<Button>& type) {
    type.Extends<Widget>().Field("onClick", &Button::onClick);
}

}  // namespace Engine
