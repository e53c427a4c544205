#pragma once

#include <memory>

#include "Engine/Engine.h"

namespace Engine {
class Image;
class Sprite;
class VideoPlayer;
}  // namespace Engine

namespace Orvik::CanvasBrushes {

// Makes the button beside it pause and play a video, and shows which of the two a click will do.
class VideoPlayerPlayPauseButton final : public Engine::Component {
public:
    static void Describe(Engine::Type<VideoPlayerPlayPauseButton>& type);

    void OnClicked();
    void OnvideoStarted(const Ref<Engine::VideoPlayer>&) { Show(pauseSprite); }
    void OnReset();

    Ref<Engine::VideoPlayer> videoPlayer;
    Ref<Engine::Image> target;
    std::shared_ptr<Engine::Sprite> pauseSprite;
    std::shared_ptr<Engine::Sprite> playSprite;

private:
    void OnEnable() override;
    void OnStart() override;
    void Show(const std::shared_ptr<Engine::Sprite>& sprite) const;
};

using VideoPlayerPauseButtonEvent = Event<Ref<VideoPlayerPlayPauseButton>>;

}  // namespace Orvik::CanvasBrushes
