#pragma once

#include "Engine/Engine.h"

namespace Engine {
class VideoPlayer;
}  // namespace Engine

namespace Orvik::CanvasBrushes {

// Shows how far a video has got, in every frame from each start until it no longer plays.
class VideoProgressDisplay : public Engine::Component {
public:
    static void Describe(Engine::Type<VideoProgressDisplay>& type);

    void OnVideoStarted(const Ref<Engine::VideoPlayer>& source);

    Ref<Engine::VideoPlayer> videoPlayer;

protected:
    void OnStart() override;
    // From 0 to 1.
    virtual void ShowShare(float share) = 0;
    virtual int FrameToShow();

private:
    Routine Follow();
};

}  // namespace Orvik::CanvasBrushes
