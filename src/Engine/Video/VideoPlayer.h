#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Ports/AudioOutput.h"
#include "Engine/Ports/Video.h"

namespace Engine {

class Texture;
class VideoClip;

// Plays a clip into a texture, and its audio tracks straight to the speakers. Preparing, starting and seeking are done
// in its next per-frame step, and that is where its events are raised. Disabling it stops it.
class VideoPlayer final : public Component {
public:
    using Notification = Event<Ref<VideoPlayer>>;

    static void Describe(Type<VideoPlayer>& type);

    const std::shared_ptr<VideoClip>& Clip() const { return clip; }
    // Stops the player.
    void SetClip(const std::shared_ptr<VideoClip>& value);

    // Opens the clip and shows its first picture.
    void Prepare();
    // Prepares first if it must. After the end it begins again.
    void Play();
    void Pause();
    // Closes the clip, so that the player is no longer prepared. The texture keeps its picture.
    void Stop();

    bool IsPrepared() const { return decoder != nullptr; }
    bool IsPlaying() const { return IsPrepared() && (state == State::Starting || state == State::Playing); }
    bool IsPaused() const { return state == State::Paused; }

    // The frame that the texture shows.
    int CurrentFrame() const { return shownFrame; }
    // To the nearest frame that the clip has.
    void Seek(int frame) { soughtFrame = frame; }
    bool IsSeeking() const { return soughtFrame.has_value(); }
    int FrameCount() const;
    // Null until the player has been prepared once; the same texture from then on.
    const std::shared_ptr<Texture>& GetTexture() const { return texture; }

    int AudioTrackCount() const;
    bool IsTrackMuted(int track) const { return mutedTracks.contains(track); }
    void SetTrackMuted(int track, bool muted);

    bool loop = false;
    Notification onPrepared;
    // Also when it goes on after a pause.
    Notification onStarted;
    // At the end of every loop too.
    Notification onEndReached;
    // The clip is missing or damaged: an error has been logged and the player has stopped.
    Notification onFailed;

private:
    enum class State { Idle, Starting, Playing, Paused, Ended };

    void OnFrame() override;
    void OnDisable() override { Stop(); }

    void Open();
    void Advance();
    void JumpTo(int frame);
    void Show(int frame);
    void FeedSound();

    std::shared_ptr<VideoClip> clip;
    std::shared_ptr<Texture> texture;
    std::unique_ptr<VideoDecoder> decoder;
    std::unique_ptr<StreamVoice> voice;
    std::set<int> mutedTracks;
    State state = State::Idle;
    bool preparing = false;
    std::optional<int> soughtFrame;
    int shownFrame = 0;
    // Seconds into the clip.
    double time = 0;
    // The first sound frame that the voice has not been given yet.
    std::int64_t soundFrame = 0;
};

}  // namespace Engine
