/*
 * Paints a whole texture over the local rectangle, whatever its proportions; a null texture is
 * passed on and gives a plain rectangle in the ink.
 */
#include "Engine/Ui/RawImage.h"

#include "Engine/Core/RectTransform.h"
#include "Engine/Data/Type.h"
#include "Engine/Rendering/Texture.h"
#include "Engine/Ui/Painter.h"

namespace Engine {

void RawImage::Describe(Type<RawImage>& type) {
    type.Extends<Graphic>().Field("texture", &RawImage::texture);
}

void RawImage::Paint(Painter& painter) const {
    painter.AddRect(texture.get(), GetRectTransform().LocalRect(), WholeTexture, painter.Ink());
}

}  // namespace Engine
