/*
 * Describes a graphic's shared fields to the type system and asks for a rectangle; `tint`, which
 * widgets set, is not among them.
 */
#include "Engine/Ui/Graphic.h"

#include "Engine/Data/Type.h"
#include "Engine/Rendering/Material.h"

namespace Engine {

void Graphic::Describe(Type<Graphic>& type) {
    type.NeedsRect()
        .Field("color", &Graphic::color)
        .Field("material", &Graphic::material)
        .Field("acceptsPointer", &Graphic::acceptsPointer)
        .Field("pointerPadding", &Graphic::pointerPadding);
}

}  // namespace Engine
