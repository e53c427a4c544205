#include "Engine/Ui/Graphic.h"

#include "Engine/Data/Type.h"

namespace Engine {

void Graphic::Describe(Type<Graphic>& type) {
    type.NeedsRect()
        .Field("color", &Graphic::color)
        .Field("acceptsPointer", &Graphic::acceptsPointer)
        .Field("pointerPadding", &Graphic::pointerPadding);
}

}  // namespace Engine
