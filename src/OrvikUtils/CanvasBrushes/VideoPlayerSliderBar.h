#pragma once

#include "OrvikUtils/CanvasBrushes/VideoProgressDisplay.h"

namespace Engine {
class Slider;
}  // namespace Engine

namespace Orvik::CanvasBrushes {

// Moves the slider beside it as a video plays, and seeks when the user moves it.
class VideoPlayerSliderBar final : public VideoProgressDisplay {
public:
    void OnSliderChangedValue(float value);
    // Without seeking.
    void SetSliderValue(Engine::Slider& target, float value);

private:
    static constexpr int NoFrame = -1;

    void OnStart() override;
    void ShowShare(float share) override;
    int FrameToShow() override;

    Ref<Engine::Slider> slider;
    // Shown in place of the current frame until the seek to it has landed.
    int desiredFrame = NoFrame;
    bool sliderChangeWasProgrammatic = false;
};

}  // namespace Orvik::CanvasBrushes
