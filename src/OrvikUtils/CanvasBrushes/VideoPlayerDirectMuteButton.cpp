/*
 * Mutes or unmutes a video's audio tracks on a click and shows the outcome as an icon. The state
 * is asked of the player each time and not stored here. The icon is refreshed on enabling and
 * after a click that changes the tracks, so a change made elsewhere needs its own call to
 * UpdateTarget.
 */
#include "OrvikUtils/CanvasBrushes/VideoPlayerDirectMuteButton.h"

#include "Engine/Rendering/Sprite.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Video/VideoPlayer.h"

using namespace Engine;

namespace Orvik::CanvasBrushes {

void VideoPlayerDirectMuteButton::Describe(Type<VideoPlayerDirectMuteButton>& type) {
    type.Field("videoPlayer", &VideoPlayerDirectMuteButton::videoPlayer)
        .Field("target", &VideoPlayerDirectMuteButton::target)
        .Field("mutedIcon", &VideoPlayerDirectMuteButton::mutedIcon)
        .Field("notMutedIcon", &VideoPlayerDirectMuteButton::notMutedIcon)
        .Method("OnClicked", &VideoPlayerDirectMuteButton::OnClicked)
        .Method("UpdateTarget", &VideoPlayerDirectMuteButton::UpdateTarget);
}

bool VideoPlayerDirectMuteButton::IsMuted() const {
    // The count is tested first, so that track 0 is not asked about when there is none.
    return videoPlayer->AudioTrackCount() == 0 || videoPlayer->IsTrackMuted(0);
}

void VideoPlayerDirectMuteButton::OnClicked() {
    const int tracks = videoPlayer->AudioTrackCount();
    if (tracks == 0) return;
    // Decided once, before the loop, because changing track 0 changes what IsMuted returns. If
    // track 0 is muted and track 1 is not, a click unmutes both.
    const bool mute = !IsMuted();
    for (int track = 0; track < tracks; ++track) videoPlayer->SetTrackMuted(track, mute);
    UpdateTarget();
}

void VideoPlayerDirectMuteButton::UpdateTarget() {
    // The icon is optional; without a target the button still mutes.
    if (target) target->sprite = IsMuted() ? mutedIcon : notMutedIcon;
}

void VideoPlayerDirectMuteButton::OnEnable() {
    // UpdateTarget would go on to use the missing player, so this stops with a log entry first.
    if (!videoPlayer) return Log::Error("video player is null");
    UpdateTarget();
}

void VideoPlayerDirectMuteButton::OnStart() {
    Object().Get<Button>()->onClick.AddListener(this, &VideoPlayerDirectMuteButton::OnClicked);
}

}  // namespace Orvik::CanvasBrushes
