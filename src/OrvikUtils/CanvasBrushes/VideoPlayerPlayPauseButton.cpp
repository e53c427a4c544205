/*
 * Switches a video between pause and play on a click and keeps an icon in step. The icon is set in
 * three places: after a click, on enabling, and when the player reports a start, which also covers
 * playback begun by other code. No play state is stored here; the player is asked when one is
 * needed.
 */
#include "OrvikUtils/CanvasBrushes/VideoPlayerPlayPauseButton.h"

#include "Engine/Rendering/Sprite.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Video/VideoPlayer.h"

using namespace Engine;

namespace Orvik::CanvasBrushes {

void VideoPlayerPlayPauseButton::Describe(Type<VideoPlayerPlayPauseButton>& type) {
    type.Field("videoPlayer", &VideoPlayerPlayPauseButton::videoPlayer)
        .Field("target", &VideoPlayerPlayPauseButton::target)
        .Field("pauseSprite", &VideoPlayerPlayPauseButton::pauseSprite)
        .Field("playSprite", &VideoPlayerPlayPauseButton::playSprite)
        .Method("OnClicked", &VideoPlayerPlayPauseButton::OnClicked)
        .Method("OnReset", &VideoPlayerPlayPauseButton::OnReset);
}

void VideoPlayerPlayPauseButton::OnClicked() {
    if (videoPlayer->IsPlaying()) {
        videoPlayer->Pause();
        Show(playSprite);
    } else {
        videoPlayer->Play();
        Show(pauseSprite);
    }
}

void VideoPlayerPlayPauseButton::OnReset() {
    // Fills in the target from this same object, replacing one that was set before.
    target = Object().Get<Image>();
}

void VideoPlayerPlayPauseButton::OnEnable() {
    // Catches up with a pause made while the component was disabled.
    if (target) Show(videoPlayer->IsPaused() ? playSprite : pauseSprite);
}

void VideoPlayerPlayPauseButton::OnStart() {
    Object().Get<Button>()->onClick.AddListener(this, &VideoPlayerPlayPauseButton::OnClicked);
    // The listener is added once, at start, and not at each enabling, which would add it again.
    videoPlayer->onStarted.AddListener(this, &VideoPlayerPlayPauseButton::OnvideoStarted);
}

void VideoPlayerPlayPauseButton::Show(const std::shared_ptr<Sprite>& sprite) const {
    // The target may be left empty; clicks then still control the video.
    if (target) target->sprite = sprite;
}

}  // namespace Orvik::CanvasBrushes
