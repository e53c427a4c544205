#include "Platform/Audio/MixerOutput.h"

#include <gmock/gmock.h>

#include <cstring>
#include <thread>

#include "Engine/Data/ContentFiles.h"
#include "Support/LogWatch.h"
#include "Support/Paths.h"
#include "Support/ScopedVariable.h"
#include "Support/ScratchFolder.h"

using namespace Engine;
using namespace Platform;
using namespace std::chrono_literals;

namespace {

std::shared_ptr<const EncodedSound> Effect(const std::string& name) {
    const ContentFiles files({SourcePath("content")});
    return std::make_shared<EncodedSound>(EncodedSound{name, files.Read("audio/effects/" + name + ".ogg")});
}

bool Eventually(const std::function<bool()>& condition) {
    for (int tries = 0; tries < 3000 && !condition(); ++tries) std::this_thread::sleep_for(10ms);
    return condition();
}

// SDL writes to a file what the speakers would get.
class MixerOutputTest : public testing::Test {
public:
    // From the first sample that is not silent.
    std::vector<std::int16_t> Heard() const {
        const std::string bytes = folder.Read("speakers");
        std::vector<std::int16_t> samples(bytes.size() / sizeof(std::int16_t));
        std::copy_n(bytes.data(), std::span(samples).size_bytes(), reinterpret_cast<char*>(samples.data()));
        return {std::ranges::find_if(samples, std::identity()), samples.end()};
    }

    LogWatch log;
    ScratchFolder folder;
    ScopedVariable driver{"SDL_AUDIODRIVER", "disk"};
    ScopedVariable file{"SDL_DISKAUDIOFILE", folder / "speakers"};
    ScopedVariable pace{"SDL_DISKAUDIODELAY", "2"};
};

TEST_F(MixerOutputTest, ALoopRepeatsWithoutAGap) {
    MixerOutput output;
    const auto click = Effect("click1");
    const auto period = static_cast<std::size_t>(std::lround(output.Measure(click).value() * 44100)) * 2;
    const auto voice = output.Play(click, 1, true);
    ASSERT_TRUE(Eventually([&] { return Heard().size() > 3 * period; }));
    const auto heard = Heard();
    EXPECT_TRUE(std::ranges::equal(std::span(heard).first(2 * period), std::span(heard).subspan(period, 2 * period)));
    EXPECT_TRUE(voice->IsPlaying());
}

TEST_F(MixerOutputTest, AVoiceThatHasEndedDoesNotControlALaterOne) {
    MixerOutput output;
    auto first = output.Play(Effect("click1"), 1, false);
    ASSERT_TRUE(Eventually([&] { return !first->IsPlaying() && !Heard().empty(); }));
    const auto second = output.Play(Effect("click1"), 1, true);
    EXPECT_FALSE(first->IsPlaying());
    first.reset();
    EXPECT_TRUE(second->IsPlaying());
}

TEST_F(MixerOutputTest, AStreamPlaysWhatIsQueuedAtItsVolume) {
    MixerOutput output;
    const auto stream = output.OpenStream(44100, 1);
    stream->SetPaused(true);
    stream->SetVolume(0.5f);
    stream->Queue(std::vector<float>(10'000, -1));
    stream->DropQueued();
    stream->Queue(std::vector<float>(10'000, 0.5f));
    stream->SetPaused(false);
    ASSERT_TRUE(Eventually([&] { return !Heard().empty(); }));
    EXPECT_NEAR(Heard().front(), INT16_MAX / 4, 2);
}

TEST_F(MixerOutputTest, PreparesSoundAndJunkInTheBackgroundAndKeepsNeitherAlive) {
    MixerOutput output;
    const auto sound = Effect("click1");
    const auto junk = std::make_shared<const EncodedSound>(EncodedSound{"junk", "OggS and no more"});
    ASSERT_TRUE(Eventually([&] { return output.Prepare(sound) && output.Prepare(junk); }));
    EXPECT_EQ(output.Measure(sound), output.Measure(Effect("click1")));
    EXPECT_EQ(output.Measure(junk), std::nullopt);
    EXPECT_EQ(sound.use_count(), 1);
    // Abandoned half way, and the output closed over it.
    output.Prepare(Effect("click1"));
}

TEST_F(MixerOutputTest, WithoutADeviceItWarnsOnceAndStillTellsSoundFromJunk) {
    const ScopedVariable noDriver("SDL_AUDIODRIVER", "none");
    MixerOutput output;
    const auto voice = output.Play(Effect("click1"), 1, false);
    EXPECT_TRUE(Eventually([&] { return !voice->IsPlaying(); }));
    EXPECT_GT(output.Measure(Effect("click1")), 0.f);
    for (const char* junk : {"", "<html>Sorry</html>", "OggS and no more", "\xFF\xFB cut", "ID3", "RIFF"}) {
        EXPECT_EQ(output.Measure(std::make_shared<EncodedSound>(EncodedSound{"junk", junk})), std::nullopt) << junk;
    }
    EXPECT_THAT(log.messages, testing::ElementsAre(testing::HasSubstr("no sound device")));
}

}  // namespace
