/*
 * Registers the group's settings by name, so that they can be set from data.
 */
#include "Engine/Ui/CanvasGroup.h"

#include "Engine/Data/Type.h"

namespace Engine {

void CanvasGroup::Describe(Type<CanvasGroup>& type) {
    type.Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksPointer", &CanvasGroup::blocksPointer);
}

}  // namespace Engine
