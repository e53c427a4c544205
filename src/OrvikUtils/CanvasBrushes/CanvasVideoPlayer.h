#pragma once

#include <memory>

#include "Engine/Engine.h"

namespace Engine {
class RawImage;
class VideoClip;
class VideoPlayer;
}  // namespace Engine

namespace Orvik::CanvasBrushes {

// Shows a video player's picture in a raw image, which is transparent until a play with `visibleOnPlay`.
class CanvasVideoPlayer final : public Engine::Component {
public:
    static void Describe(Engine::Type<CanvasVideoPlayer>& type);

    const std::shared_ptr<Engine::VideoClip>& Clip() const;
    void SetClip(const std::shared_ptr<Engine::VideoClip>& value);

    // Prepares first if it must.
    void PlayVideo();
    void PrepareOnly();
    void Stop();
    void ActuallyPlayVideo();
    void OnVideoPrepareCompleted(const Ref<Engine::VideoPlayer>& source);
    void OnVideoLoopPointReached(const Ref<Engine::VideoPlayer>& source);

    bool playOnAwake = false;
    // Hides the picture when the video is stopped, or ends without looping.
    bool alphaWhenOver = false;
    bool visibleOnPlay = false;
    Event<> VideoPrepareCompleted;
    // At the end of every loop too.
    Event<> VideoLoopOver;
    Event<> onPlay;
    Ref<Engine::RawImage> rawImage;
    Ref<Engine::VideoPlayer> player;

private:
    void OnCreate() override;
    void OnStart() override;

    bool prepareOnly = false;
};

}  // namespace Orvik::CanvasBrushes
