#pragma once

#include <memory>

#include "Engine/Engine.h"

namespace Engine {
class Image;
class Sprite;
class VideoPlayer;
}  // namespace Engine

namespace Orvik::CanvasBrushes {

// Makes the button beside it mute and unmute all audio tracks of a video.
class VideoPlayerDirectMuteButton final : public Engine::Component {
public:
    static void Describe(Engine::Type<VideoPlayerDirectMuteButton>& type);

    // The first track speaks for all; a video without sound counts as muted.
    bool IsMuted() const;
    void OnClicked();
    void UpdateTarget();

    Ref<Engine::VideoPlayer> videoPlayer;
    Ref<Engine::Image> target;
    std::shared_ptr<Engine::Sprite> mutedIcon;
    std::shared_ptr<Engine::Sprite> notMutedIcon;

private:
    void OnEnable() override;
    void OnStart() override;
};

using VideoPlayerDirectMuteButtonEvent = Event<Ref<VideoPlayerDirectMuteButton>>;

}  // namespace Orvik::CanvasBrushes
