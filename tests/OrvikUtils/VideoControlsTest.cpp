/*
 * Plays short clips through a CanvasVideoPlayer and checks the picture, the sound and the controls
 * tied to the same VideoPlayer. Load builds one canvas with all of them and records the events in
 * heard, in the order they come. The tests then advance time, tap or seek, and read the state back
 * through the small helpers. The expected numbers follow from the tones clip, which lasts 2
 * seconds at 10 frames a second, so its frames run from 0 to 19.
 */
#include <fstream>

#include "Engine/Rendering/Sprite.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/RawImage.h"
#include "Engine/Ui/Slider.h"
#include "Engine/Video/VideoClip.h"
#include "Engine/Video/VideoPlayer.h"
#include "OrvikUtils/CanvasBrushes/CanvasVideoPlayer.h"
#include "OrvikUtils/CanvasBrushes/VideoPlayerPlayPauseButton.h"
#include "Support/Gestures.h"
#include "Support/Paths.h"
#include "Support/WorldTest.h"

using namespace Engine;
using namespace Orvik::CanvasBrushes;
using testing::ElementsAre;

namespace {

class VideoControls : public WorldTest {
protected:
    void Load(const std::string& playerFields = "clip: tones", const std::string& screenFields = "") {
        // In the format string a doubled brace stands for a single one. The two open places take
        // extra fields for the player and for its screen.
        LoadYaml(fmt::format(R"(
- name: Canvas
  Canvas: {{}}
  children:
    - name: Video
      RawImage: {{}}
      VideoPlayer: {{{}}}
      CanvasVideoPlayer: {{rawImage: ., player: ., visibleOnPlay: true, alphaWhenOver: true, {}}}
    - name: Mute
      RectTransform: {{position: [0, 200]}}
      Image: {{}}
      Button: {{}}
      VideoPlayerDirectMuteButton: {{videoPlayer: $Video, target: ., mutedIcon: ui/icon_fear, notMutedIcon: ui/icon_chat}}
    - name: Pause
      RectTransform: {{position: [0, 400]}}
      Image: {{}}
      Button: {{}}
      VideoPlayerPlayPauseButton: {{videoPlayer: $Video, target: ., pauseSprite: ui/icon_ps, playSprite: ui/icon_pf}}
    - {{name: Bar, RectTransform: {{position: [0, 600]}}, Image: {{fill: left}}, VideoPlayerProgressBar: {{videoPlayer: $Video}}}}
    - {{name: Scrub, template: ui/Slider, RectTransform: {{position: [0, -400]}}, VideoPlayerSliderBar: {{videoPlayer: $Video}}}}
)",
                             playerFields, screenFields));
        player = First<VideoPlayer>();
        screen = First<CanvasVideoPlayer>();
        screen->VideoPrepareCompleted.AddListener(this, [this] { heard.emplace_back("prepared"); });
        screen->onPlay.AddListener(this, [this] { heard.emplace_back("play"); });
        screen->VideoLoopOver.AddListener(this, [this] { heard.emplace_back("over"); });
        player->onFailed.AddListener(this, [this] { heard.emplace_back("failed"); });
    }

    // The green of frame n is close to 10 * n. Adding 5 before the division rounds away small
    // coding errors: 97 and 104 both give frame 10.
    static int FrameOnScreen() { return (Get<RawImage>("Video").texture->HeldPixels().At(0, 0)[1] + 5) / 10; }
    static float Alpha() { return Get<RawImage>("Video").color.a; }
    static std::string Icon(std::string_view button) { return Get<Image>(button).sprite->Name(); }
    static float Fill() { return Get<Image>("Bar").fillAmount; }
    const FakeAudioOutput::Sounding& Sound() const { return ports.audio->Last("stream"); }

    Ref<VideoPlayer> player;
    Ref<CanvasVideoPlayer> screen;
    std::vector<std::string> heard;
};

constexpr std::size_t SamplesPerSecond = VideoDecoder::SoundRate * VideoDecoder::SoundChannels;

TEST_F(VideoControls, PlaysToTheEndWithItsSoundAndThenAgain) {
    Load("clip: tones", "playOnAwake: true");
    EXPECT_EQ(Alpha(), 0);
    // The waits end inside a frame, away from its edges: 1.05 s is halfway through frame 10, and
    // both bars show 10 / 20.
    Wait(1.05f);
    EXPECT_EQ(Alpha(), 1);
    EXPECT_EQ(FrameOnScreen(), 10);
    EXPECT_EQ(Fill(), 0.5f);
    EXPECT_EQ(Get<Slider>("Scrub").Value(), 0.5f);

    Wait(2);
    EXPECT_THAT(heard, ElementsAre("prepared", "play", "over"));
    EXPECT_EQ(Alpha(), 0);
    // The last frame stays in the texture and is hidden only by the alpha of 0.
    EXPECT_EQ(FrameOnScreen(), 19);
    EXPECT_EQ(Sound().queuedSamples, 2 * SamplesPerSecond);

    screen->PlayVideo();
    Wait(0.35f);
    // The clip is still prepared after its end, so playing it again brings no second "prepared".
    EXPECT_THAT(heard, ElementsAre("prepared", "play", "over", "play"));
    EXPECT_EQ(FrameOnScreen(), 3);

    screen->Stop();
    Step();
    EXPECT_EQ(Alpha(), 0);
    EXPECT_EQ(Fill(), 0);
    EXPECT_EQ(Get<Slider>("Scrub").Value(), 0);
    EXPECT_TRUE(Sound().cut);
}

TEST_F(VideoControls, ALoopStaysVisibleAndItsSoundHasNoGap) {
    Load("clip: tones, loop: true");
    screen->PrepareOnly();
    screen->PlayVideo();
    Step();
    Wait(4.55f);
    // 4.55 s is two whole rounds and 0.55 s more, hence two ends and frame 5.
    EXPECT_THAT(heard, ElementsAre("prepared", "play", "over", "over"));
    EXPECT_EQ(Alpha(), 1);
    EXPECT_EQ(FrameOnScreen(), 5);
    // The sound is queued 0.15 s ahead of the picture. The count runs on through both loop ends,
    // so a sound restarted or padded there would miss this number.
    EXPECT_NEAR(static_cast<double>(Sound().queuedSamples) / SamplesPerSecond, 4.55 + 0.15, 0.001);
}

TEST_F(VideoControls, ThePauseButtonHoldsPictureSoundAndBars) {
    Load();
    screen->PrepareOnly();
    Wait(0.5f);
    EXPECT_THAT(heard, ElementsAre("prepared"));
    EXPECT_EQ(FrameOnScreen(), 0);
    EXPECT_EQ(Icon("Pause"), "icon_ps");

    Tap(Object("Pause"));
    Wait(0.5f);
    Tap(Object("Pause"));
    Wait(1);
    EXPECT_EQ(Icon("Pause"), "icon_pf");
    // Half a second of play reached frame 5, and the second spent paused added nothing.
    EXPECT_EQ(FrameOnScreen(), 5);
    EXPECT_TRUE(Sound().paused);

    // Seeking shows the picture, but the bars follow only once it plays again.
    player->Seek(15);
    Step(2);
    EXPECT_EQ(FrameOnScreen(), 15);
    // Still 5 / 20 from before the seek. Only after playing again does it become 15 / 20.
    EXPECT_EQ(Fill(), 0.25f);
    screen->PlayVideo();
    Step(2);
    EXPECT_EQ(Icon("Pause"), "icon_ps");
    EXPECT_EQ(Fill(), 0.75f);
    EXPECT_FALSE(Sound().paused);
}

TEST_F(VideoControls, TheSliderSeeksAndThenFollowsAgain) {
    Load("clip: tones, loop: true", "playOnAwake: true");
    Wait(0.2f);
    // The tap lands 5 units off the centre, yet the slider ends at exactly 0.5, the share of frame
    // 10 among 20.
    TapAt(CenterOf(Object("Scrub")) + Vec2(5, 0));
    EXPECT_EQ(FrameOnScreen(), 10);
    EXPECT_EQ(Get<Slider>("Scrub").Value(), 0.5f);
    // Five frames on from frame 10 give 15 / 20, and the extra 0.02 s keeps clear of the frame's
    // edge.
    Wait(0.52f);
    EXPECT_EQ(Get<Slider>("Scrub").Value(), 0.75f);

    Get<Slider>("Scrub").SetValue(1);
    Step();
    // The far end of the slider means the last frame, 19, as there is no frame 20.
    EXPECT_EQ(FrameOnScreen(), 19);
    Wait(0.35f);
    // From 1.9 s, another 0.35 s passes the end at 2 s and arrives at 0.25 s, which is frame 2 of
    // 20.
    EXPECT_EQ(Get<Slider>("Scrub").Value(), 0.1f);
}

TEST_F(VideoControls, TheMuteButtonSetsAllTracksByTheFirst) {
    Load("clip: tones", "playOnAwake: true");
    EXPECT_EQ(Icon("Mute"), "icon_chat");
    // The tracks now differ. The first is still heard, so the tap below mutes both, and the next
    // tap frees both, this one included.
    player->SetTrackMuted(1, true);
    Wait(0.2f);
    EXPECT_GT(Sound().lastPeak, 0.05f);
    Tap(Object("Mute"));
    Step();
    EXPECT_EQ(Icon("Mute"), "icon_fear");
    EXPECT_EQ(Sound().lastPeak, 0);
    Tap(Object("Mute"));
    Step();
    EXPECT_FALSE(player->IsTrackMuted(0) || player->IsTrackMuted(1));
    // With both tracks back, the peak must be higher than what was asked of the first one alone.
    EXPECT_GT(Sound().lastPeak, 0.12f);

    Load("clip: silent", "playOnAwake: true");
    Step();
    Tap(Object("Mute"));
    EXPECT_EQ(Icon("Mute"), "icon_fear");
    EXPECT_FALSE(player->IsTrackMuted(0));

    LoadYaml("- {name: Mute, VideoPlayerDirectMuteButton: {}}");
    EXPECT_TRUE(log.TakeError("video player is null"));
}

TEST_F(VideoControls, AMissingOrDamagedFileEndsAsAFailure) {
    const std::string whole = world->Files().Read("video/tones.mp4");
    // The temporary stream closes at the end of the statement, so the bytes are written before a
    // player opens the file.
    std::ofstream(BuildPath("fixtures/video/cut.mp4")) << whole.substr(0, whole.size() / 2);
    std::ofstream(BuildPath("fixtures/video/text.mp4")) << "This is no video.";
    for (const std::string path : {"video/cut.mp4", "video/text.mp4", "video/missing.mp4"}) {
        // Load adds to the events and does not empty them, so those of the file before would be
        // counted again.
        heard.clear();
        Load();
        screen->SetClip(std::make_shared<VideoClip>(path));
        screen->PlayVideo();
        // Longer than the whole clip lasts, so the player has had time to reach the cut, and a
        // second failure or a false end would show as well.
        Wait(3);
        EXPECT_TRUE(log.TakeError("cannot play " + path));
        EXPECT_THAT(heard, testing::Contains("failed").Times(1)) << path;
        EXPECT_THAT(heard, testing::Contains("over").Times(0)) << path;
        EXPECT_FALSE(player->IsPrepared());
    }
}

}  // namespace
