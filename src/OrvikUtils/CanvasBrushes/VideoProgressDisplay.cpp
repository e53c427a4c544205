/*
 * Keeps one routine running that passes the share of frames played to the subclass's ShowShare.
 * OnStart shows zero and subscribes to the player's start event; a new start stops the old routine
 * first, so that two never report at once.
 */
#include "OrvikUtils/CanvasBrushes/VideoProgressDisplay.h"

#include "Engine/Video/VideoPlayer.h"

using namespace Engine;

namespace Orvik::CanvasBrushes {

void VideoProgressDisplay::Describe(Type<VideoProgressDisplay>& type) {
    type.Field("videoPlayer", &VideoProgressDisplay::videoPlayer);
}

void VideoProgressDisplay::OnVideoStarted(const Ref<VideoPlayer>&) {
    StopAllRoutines();
    StartRoutine(Follow());
}

void VideoProgressDisplay::OnStart() {
    ShowShare(0);
    videoPlayer->onStarted.AddListener(this, &VideoProgressDisplay::OnVideoStarted);
}

int VideoProgressDisplay::FrameToShow() {
    return videoPlayer->CurrentFrame();
}

Routine VideoProgressDisplay::Follow() {
    while (videoPlayer->IsPlaying()) {
        const int count = videoPlayer->FrameCount();
        // A frame count of zero gives a share of 0 instead of a division by zero; frame 30 of 120
        // gives 0.25.
        ShowShare(count == 0 ? 0 : static_cast<float>(FrameToShow()) / static_cast<float>(count));
        co_await NextFrame();
        if (!videoPlayer->IsPrepared()) ShowShare(0);
    }
}

}  // namespace Orvik::CanvasBrushes
