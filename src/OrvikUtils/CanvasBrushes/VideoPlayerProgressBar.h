#pragma once

#include "OrvikUtils/CanvasBrushes/VideoProgressDisplay.h"

namespace Orvik::CanvasBrushes {

// Fills the image beside it as a video plays.
class VideoPlayerProgressBar final : public VideoProgressDisplay {
    void ShowShare(float share) override;
};

using VideoPlayerProgressBarEvent = Event<Ref<VideoPlayerProgressBar>>;

}  // namespace Orvik::CanvasBrushes
