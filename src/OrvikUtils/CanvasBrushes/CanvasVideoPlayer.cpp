/*
 * Drives a video player and the raw image that shows its picture. Playing takes two steps unless
 * the player is ready: PlayVideo asks it to prepare, and the prepared callback hands over the
 * texture and starts playback. prepareOnly carries the caller's choice from the request to that
 * callback. The image is hidden through its colour's alpha and is not disabled.
 */
#include "OrvikUtils/CanvasBrushes/CanvasVideoPlayer.h"

#include "Engine/Ui/RawImage.h"
#include "Engine/Video/VideoClip.h"
#include "Engine/Video/VideoPlayer.h"

using namespace Engine;

namespace Orvik::CanvasBrushes {
namespace {

constexpr Color Transparent = White.WithAlpha(0);

}  // namespace

void CanvasVideoPlayer::Describe(Type<CanvasVideoPlayer>& type) {
    type.Field("playOnAwake", &CanvasVideoPlayer::playOnAwake)
        .Field("alphaWhenOver", &CanvasVideoPlayer::alphaWhenOver)
        .Field("visibleOnPlay", &CanvasVideoPlayer::visibleOnPlay)
        .Field("VideoPrepareCompleted", &CanvasVideoPlayer::VideoPrepareCompleted)
        .Field("VideoLoopOver", &CanvasVideoPlayer::VideoLoopOver)
        .Field("onPlay", &CanvasVideoPlayer::onPlay)
        .Field("rawImage", &CanvasVideoPlayer::rawImage)
        .Field("player", &CanvasVideoPlayer::player)
        .Method("SetClip", &CanvasVideoPlayer::SetClip)
        .Method("PlayVideo", &CanvasVideoPlayer::PlayVideo)
        .Method("PrepareOnly", &CanvasVideoPlayer::PrepareOnly)
        .Method("Stop", &CanvasVideoPlayer::Stop);
}

const std::shared_ptr<VideoClip>& CanvasVideoPlayer::Clip() const {
    return player->Clip();
}

void CanvasVideoPlayer::SetClip(const std::shared_ptr<VideoClip>& value) {
    player->SetClip(value);
}

void CanvasVideoPlayer::PlayVideo() {
    // Also turns a preparation begun by PrepareOnly into a play, since the callback reads the flag
    // only when it arrives.
    prepareOnly = false;
    player->IsPrepared() ? ActuallyPlayVideo() : player->Prepare();
}

void CanvasVideoPlayer::PrepareOnly() {
    // Set before Prepare, because the callback uses it to decide whether to play.
    prepareOnly = true;
    player->Prepare();
}

void CanvasVideoPlayer::Stop() {
    player->Stop();
    if (alphaWhenOver) rawImage->color = Transparent;
}

void CanvasVideoPlayer::ActuallyPlayVideo() {
    // Without visibleOnPlay the colour is left alone, so an image made transparent in OnCreate
    // stays so until something else colours it.
    if (visibleOnPlay) rawImage->color = White;
    player->Play();
    onPlay.Raise();
}

void CanvasVideoPlayer::OnVideoPrepareCompleted(const Ref<VideoPlayer>& source) {
    // Listeners run before the texture is handed over and before this callback starts playback.
    VideoPrepareCompleted.Raise();
    rawImage->texture = source->GetTexture();
    if (!prepareOnly) ActuallyPlayVideo();
}

void CanvasVideoPlayer::OnVideoLoopPointReached(const Ref<VideoPlayer>& source) {
    // A looping video comes here after each pass and must stay visible for the next one.
    if (!source->loop && alphaWhenOver) rawImage->color = Transparent;
    VideoLoopOver.Raise();
}

void CanvasVideoPlayer::OnCreate() {
    player->onPrepared.AddListener(this, &CanvasVideoPlayer::OnVideoPrepareCompleted);
    player->onEndReached.AddListener(this, &CanvasVideoPlayer::OnVideoLoopPointReached);
    // Comes before PlayVideo, which can turn the image white at once if the player is already
    // prepared.
    rawImage->color = Transparent;
    if (playOnAwake) PlayVideo();
}

void CanvasVideoPlayer::OnStart() {
    rawImage->texture = player->GetTexture();
}

}  // namespace Orvik::CanvasBrushes
