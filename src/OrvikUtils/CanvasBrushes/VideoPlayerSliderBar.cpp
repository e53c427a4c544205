/*
 * Links a slider and a video both ways: progress moves the slider, and a move by the user seeks
 * the video. A flag keeps the first from causing the second, and desiredFrame holds the slider at
 * the chosen place while the seek runs.
 */
#include "OrvikUtils/CanvasBrushes/VideoPlayerSliderBar.h"

#include "Engine/Math/Numbers.h"
#include "Engine/Ui/Slider.h"
#include "Engine/Video/VideoPlayer.h"

using namespace Engine;

namespace Orvik::CanvasBrushes {

void VideoPlayerSliderBar::OnSliderChangedValue(float value) {
    if (sliderChangeWasProgrammatic) return;
    // A slider value of 0.5 on a video of 300 frames gives frame 150.
    desiredFrame = TruncateToInt(static_cast<float>(videoPlayer->FrameCount()) * value);
    videoPlayer->Seek(desiredFrame);
}

void VideoPlayerSliderBar::SetSliderValue(Slider& target, float value) {
    // A change event raised during SetValue reaches OnSliderChangedValue, which must not take it
    // for the user's move.
    sliderChangeWasProgrammatic = true;
    target.SetValue(value);
    sliderChangeWasProgrammatic = false;
}

void VideoPlayerSliderBar::OnStart() {
    // Found before the base class starts, because ShowShare uses the slider without a check.
    slider = Object().Get<Slider>();
    slider->onValueChanged.AddListener(this, &VideoPlayerSliderBar::OnSliderChangedValue);
    VideoProgressDisplay::OnStart();
}

void VideoPlayerSliderBar::ShowShare(float share) {
    SetSliderValue(*slider, share);
}

int VideoPlayerSliderBar::FrameToShow() {
    // Not by comparing frames: a seek past the last frame, or one that a stop has dropped, never arrives.
    if (!videoPlayer->IsSeeking()) desiredFrame = NoFrame;
    return desiredFrame == NoFrame ? videoPlayer->CurrentFrame() : desiredFrame;
}

}  // namespace Orvik::CanvasBrushes
