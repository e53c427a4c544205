/*
 * Registers the enter, exit and click events so that a scene can wire them, and declares the need
 * for a rectangle.
 */
#include "OrvikUtils/CanvasBrushes/PointerEvents.h"

using namespace Engine;

namespace Orvik::CanvasBrushes {

void PointerEvents::Describe(Type<PointerEvents>& type) {
    type.NeedsRect()
        .Field("onPointerEnter", &PointerEvents::onPointerEnter)
        .Field("onPointerExit", &PointerEvents::onPointerExit)
        .Field("onPointerClick", &PointerEvents::onPointerClick);
}

}  // namespace Orvik::CanvasBrushes
