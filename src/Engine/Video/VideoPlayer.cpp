/*
 * Plays a clip into a texture and an audio stream, driven by OnFrame. Prepare, Play and Stop
 * mostly change state and flags; the next frame opens the file, jumps or advances the clock,
 * queues sound and raises the events. The field time decides which picture is shown, and
 * soundFrame marks how far sound has been queued, so the two must be moved together. A runtime
 * error in any of these steps stops the player and raises onFailed.
 */
#include "Engine/Video/VideoPlayer.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Globals.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"
#include "Engine/Data/Type.h"
#include "Engine/Rendering/Texture.h"
#include "Engine/Video/VideoClip.h"

namespace Engine {
namespace {

// The sound is handed over this far ahead of the picture, which bridges the longest frame.
constexpr double SoundLeadSeconds = World::MaxFrameSeconds * 1.5;
// Rounding must not put a time that is exactly a frame's beginning into the frame before.
constexpr double FrameTolerance = 1e-3;

std::int64_t SoundFrameAt(double time) {
    return std::llround(time * VideoDecoder::SoundRate);
}

double LengthOf(const VideoInfo& info) {
    return info.frameCount / info.frameRate;
}

}  // namespace

void VideoPlayer::Describe(Type<VideoPlayer>& type) {
    type.Field("clip", &VideoPlayer::clip)
        .Field("loop", &VideoPlayer::loop)
        .Field("onPrepared", &VideoPlayer::onPrepared)
        .Field("onStarted", &VideoPlayer::onStarted)
        .Field("onEndReached", &VideoPlayer::onEndReached)
        .Field("onFailed", &VideoPlayer::onFailed)
        .Method("SetClip", &VideoPlayer::SetClip)
        .Method("Prepare", &VideoPlayer::Prepare)
        .Method("Play", &VideoPlayer::Play)
        .Method("Pause", &VideoPlayer::Pause)
        .Method("Stop", &VideoPlayer::Stop)
        .Method("Seek", &VideoPlayer::Seek);
}

void VideoPlayer::SetClip(const std::shared_ptr<VideoClip>& value) {
    // The decoder and the voice belong to the old clip, so they go first; the new clip has to be
    // prepared or played anew.
    Stop();
    clip = value;
}

void VideoPlayer::Prepare() {
    // Only a request: OnFrame does the opening, so failures and onPrepared come from there and not
    // from this call.
    preparing = !IsPrepared();
}

void VideoPlayer::Play() {
    Prepare();
    // After the end, playing starts over, unless a frame has been sought in the meantime.
    if (state == State::Ended && !soughtFrame) Seek(0);
    // A player that is already playing stays so, and onStarted is not raised again.
    if (state != State::Playing) state = State::Starting;
}

void VideoPlayer::Pause() {
    if (state != State::Starting && state != State::Playing) return;
    state = State::Paused;
    if (voice) voice->SetPaused(true);
}

void VideoPlayer::Stop() {
    decoder.reset();
    voice.reset();
    soughtFrame.reset();
    state = State::Idle;
    preparing = false;
    shownFrame = 0;
}

int VideoPlayer::FrameCount() const {
    // The first call may open the file to read its info; one that cannot be opened counts 0
    // frames.
    return clip ? clip->Info().frameCount : 0;
}

int VideoPlayer::AudioTrackCount() const {
    return clip ? clip->Info().audioTrackCount : 0;
}

// Affects only sound still to be queued; what FeedSound has handed over already plays on
// unchanged.
void VideoPlayer::SetTrackMuted(int track, bool muted) {
    if (muted) {
        mutedTracks.insert(track);
    } else {
        mutedTracks.erase(track);
    }
}

void VideoPlayer::OnFrame() {
    // A listener may stop or restart the player, so each step looks at the state anew.
    try {
        if (std::exchange(preparing, false)) Open();
        if (!IsPrepared()) return;
        // A frame that was sought is reported before the clock moves on from it.
        if (const auto frame = std::exchange(soughtFrame, std::nullopt)) {
            // In a clip of 300 frames, 500 becomes 299 and -5 becomes 0.
            JumpTo(std::clamp(*frame, 0, decoder->Info().frameCount - 1));
        } else if (state == State::Playing) {
            Advance();
        }
        if (IsPlaying()) FeedSound();
        // The clock does not advance while Starting, so the first picture gets its time; onStarted
        // follows once picture and sound are ready.
        if (IsPlaying() && std::exchange(state, State::Playing) == State::Starting) onStarted.Raise(this);
    } catch (const std::runtime_error& error) {
        Log::Error("{}: cannot play {}: {}", Path(), clip ? clip->Path() : "a video", error.what());
        // Stops before raising, so that a listener can set another clip or play again without
        // having it undone.
        Stop();
        onFailed.Raise(this);
    }
}

void VideoPlayer::Open() {
    if (!clip) throw ContentError("no clip is set");
    decoder = clip->Open();
    const VideoInfo& info = decoder->Info();
    // An existing texture is kept and resized, so whoever holds it goes on seeing this player's
    // picture.
    if (!texture) texture = std::make_shared<Texture>();
    texture->EditPixels() = Pixels(info.width, info.height);
    if (info.audioTrackCount > 0) {
        voice = Port<AudioOutput>().OpenStream(VideoDecoder::SoundRate, VideoDecoder::SoundChannels);
    }
    // Puts the first picture in place before listeners of onPrepared run.
    JumpTo(0);
    onPrepared.Raise(this);
}

void VideoPlayer::Advance() {
    const VideoInfo& info = decoder->Info();
    time += Time::Delta();
    const bool reachedEnd = time >= LengthOf(info);
    if (reachedEnd && loop) {
        // Takes off the whole rounds just completed, while time still includes them. In a clip of
        // 10 s, a time of 10.02 takes 10 s of sound off, so sound queued up to 10.05 counts as
        // queued up to 0.05 of the new round.
        soundFrame -= SoundFrameAt(time - std::fmod(time, LengthOf(info)));
        time = std::fmod(time, LengthOf(info));
    } else if (reachedEnd) {
        state = State::Ended;
    }
    // A product of 59.99999 still gives frame 60 thanks to the tolerance; at the end, the last
    // frame stays on show.
    const int frame = static_cast<int>(std::min(time * info.frameRate + FrameTolerance, info.frameCount - 1.0));
    if (frame != shownFrame) Show(frame);
    // Comes last, since a listener may call Stop, which drops the decoder used above.
    if (reachedEnd) onEndReached.Raise(this);
}

void VideoPlayer::JumpTo(int frame) {
    // Leaves Ended, so that a later Play goes on from this frame instead of rewinding to the
    // start.
    if (state == State::Ended) state = State::Idle;
    time = frame / decoder->Info().frameRate;
    soundFrame = SoundFrameAt(time);
    // What is still queued belongs to the old place.
    if (voice) voice->DropQueued();
    Show(frame);
}

void VideoPlayer::Show(int frame) {
    decoder->ReadPicture(frame, texture->EditPixels().bytes);
    shownFrame = frame;
}

void VideoPlayer::FeedSound() {
    if (!voice) return;
    voice->SetPaused(false);
    const std::int64_t length = SoundFrameAt(LengthOf(decoder->Info()));
    // Also keeps the remainder below from dividing by zero.
    if (length == 0) return;
    // A loop's sound runs on past the end into the next round, so that there is no gap.
    const std::int64_t ahead = SoundFrameAt(time + SoundLeadSeconds);
    const std::int64_t wanted = loop ? ahead : std::min(ahead, length);
    // The wrap in Advance can take off more than was queued, as when one frame spans several
    // rounds of a very short clip; a negative place would give a negative remainder.
    soundFrame = std::max<std::int64_t>(soundFrame, 0);
    while (soundFrame < wanted) {
        const std::int64_t first = soundFrame % length;
        // Splits at the clip's end: with a length of 1000, going from 950 to 1100 queues 50 from
        // 950, then 100 from 0.
        const std::int64_t count = std::min(wanted - soundFrame, length - first);
        std::vector<float> samples(static_cast<std::size_t>(count) * VideoDecoder::SoundChannels);
        for (int track = 0; track < decoder->Info().audioTrackCount; ++track) {
            // With every track muted, the zeros are queued as silence, so the sound keeps pace
            // with the picture and unmuting needs no jump.
            if (!IsTrackMuted(track)) decoder->MixSound(track, first, samples);
        }
        voice->Queue(samples);
        soundFrame += count;
    }
}

}  // namespace Engine
