/*
 * Copies the share it is given into the fill of its object's image, looked up anew each time.
 */
#include "OrvikUtils/CanvasBrushes/VideoPlayerProgressBar.h"

#include "Engine/Ui/Image.h"

using namespace Engine;

namespace Orvik::CanvasBrushes {

void VideoPlayerProgressBar::ShowShare(float share) {
    Object().Get<Image>()->fillAmount = share;
}

}  // namespace Orvik::CanvasBrushes
