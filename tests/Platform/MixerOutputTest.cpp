/*
 * Plays sounds through the real MixerOutput while SDL writes to a file, to a dummy device or to
 * none. The fixture turns the file back into samples, so loops and volumes are checked on what
 * would have been heard. The later tests build files whose headers claim wrong lengths, rates or
 * sizes and check which of them are refused, with what error, and how long the others last. The
 * SDL variables must be set before a MixerOutput is made, which is why the tests make theirs after
 * them.
 */
#include "Platform/Audio/MixerOutput.h"

#include <gmock/gmock.h>

#include <cstring>

#include "Engine/Data/ContentFiles.h"
#include "Support/LogWatch.h"
#include "Support/LyingSounds.h"
#include "Support/Paths.h"
#include "Support/ScopedVariable.h"
#include "Support/ScratchFolder.h"
#include "Support/Waiting.h"

using namespace Engine;
using namespace Platform;

namespace {

// Looks in the content folder and among the built fixtures, so one call serves for the game's own
// sounds and for those made for tests.
std::string ContentBytes(const std::string& path) {
    return ContentFiles({SourcePath("content"), BuildPath("fixtures")}).Read(path);
}

// Makes a new object for each call, always named "sound", the name that the refusal errors quote.
// Tests that expect a single error for repeated use have to keep one object.
std::shared_ptr<const EncodedSound> Sound(std::string bytes) {
    return std::make_shared<EncodedSound>(EncodedSound{"sound", std::move(bytes)});
}

std::shared_ptr<const EncodedSound> Effect(const std::string& name) {
    return std::make_shared<EncodedSound>(EncodedSound{name, ContentBytes("audio/effects/" + name + ".ogg")});
}

// SDL writes to a file what the speakers would get.
class MixerOutputTest : public testing::Test {
public:
    // From the first sample that is not silent.
    std::vector<std::int16_t> Heard() const {
        const std::string bytes = folder.Read("speakers");
        // The file may still be growing, and the division drops half a sample at its end.
        std::vector<std::int16_t> samples(bytes.size() / sizeof(std::int16_t));
        // Copied byte by byte into the vector, as the string's memory need not be aligned for
        // 16-bit samples.
        std::copy_n(bytes.data(), std::span(samples).size_bytes(), reinterpret_cast<char*>(samples.data()));
        // A sample counts as true unless it is 0. With nothing but silence the search stops at the
        // end and the result is empty.
        return {std::ranges::find_if(samples, std::identity()), samples.end()};
    }

    LogWatch log;
    // Declared before the variable that holds a path inside it, as members are built in this
    // order.
    ScratchFolder folder;
    ScopedVariable driver{"SDL_AUDIODRIVER", "disk"};
    ScopedVariable file{"SDL_DISKAUDIOFILE", folder / "speakers"};
    // Milliseconds that SDL's disk driver waits after a buffer, in place of the time the buffer
    // would take to play, so the file fills faster than real time.
    ScopedVariable pace{"SDL_DISKAUDIODELAY", "2"};
};

TEST_F(MixerOutputTest, ALoopRepeatsWithoutAGap) {
    MixerOutput output;
    const auto click = Effect("click1");
    // Frames at 44,100 a second, times 2 for the two channels: a click of 0.16 s has 7056 frames,
    // so 14,112 samples.
    const auto period = static_cast<std::size_t>(std::lround(output.Measure(click).value() * 44100)) * 2;
    const auto voice = output.Play(click, 1, true);
    WaitUntil(Patience, "three rounds of the loop", [&] { return Heard().size() > 3 * period; });
    const auto heard = Heard();
    // Two rounds are compared with the same stretch one round later, which is why three are
    // needed. Even a single extra frame between rounds would shift the samples and break the
    // match.
    EXPECT_TRUE(std::ranges::equal(std::span(heard).first(2 * period), std::span(heard).subspan(period, 2 * period)));
    EXPECT_TRUE(voice->IsPlaying());
}

TEST_F(MixerOutputTest, ALoopGoesRoundWhereItsHeaderSaysThatItEnds) {
    MixerOutput output;
    // Less than half of the click's 7056 frames, so a loop that ignored the header would repeat
    // with a longer period and fail the comparison.
    constexpr std::size_t ClaimedFrames = 3000;
    const auto voice = output.Play(
        Sound(LyingSounds::WithVorbisLength(ContentBytes("audio/effects/click1.ogg"), ClaimedFrames)), 1, true);
    const std::size_t period = ClaimedFrames * 2;
    WaitUntil(Patience, "three rounds of the loop", [&] { return Heard().size() > 3 * period; });
    const auto heard = Heard();
    EXPECT_TRUE(std::ranges::equal(std::span(heard).first(2 * period), std::span(heard).subspan(period, 2 * period)));
}

TEST_F(MixerOutputTest, AnOggLoopOfAnyLengthIsStreamedAndOneThatDecodesToNothingIsRefused) {
    MixerOutput output;
    const auto fourMinutes = Sound(ContentBytes("sound/long.ogg"));
    const auto voice = output.Play(fourMinutes, 1, true);
    // A second of the speakers' samples, in which the tone begins.
    WaitUntil(Patience, "a second of the speakers' samples",
              [&] { return folder.Read("speakers").size() > std::size_t{44100} * 2 * 2; });
    EXPECT_FALSE(Heard().empty());
    EXPECT_TRUE(voice->IsPlaying());
    EXPECT_THAT(log.errors, testing::IsEmpty());
    // Decoded whole, it would take what its length allows no sound played once.
    EXPECT_EQ(output.Measure(fourMinutes), std::nullopt);
    EXPECT_TRUE(log.TakeError("lasts 240 s, and its use allows 120 s"));
    // However long it claims to be, it goes round where its samples end.
    const std::string click = ContentBytes("audio/effects/click1.ogg");
    EXPECT_TRUE(output.Play(Sound(LyingSounds::WithVorbisLength(click, std::int64_t{1} << 40)), 1, true)->IsPlaying());

    // Cut right after the headers, so the file opens as Vorbis but has no samples to go round.
    const std::string headersOnly = click.substr(0, LyingSounds::VorbisHeadersBytes(click));
    for (const auto& [what, bytes, reason] :
         {std::tuple{"no samples", LyingSounds::WithVorbisLength(click, 0), "it decodes to nothing"},
          std::tuple{"nothing but its headers", headersOnly, "it decodes to nothing"},
          std::tuple{"a rate of 2 Hz", LyingSounds::WithVorbisRate(click, 2), "rate of 2 Hz"}}) {
        SCOPED_TRACE(what);
        const auto sound = Sound(bytes);
        EXPECT_FALSE(output.Play(sound, 1, true)->IsPlaying());
        // The same object is played twice and only one error may follow, so the refusal has to be
        // remembered for the sound.
        EXPECT_FALSE(output.Play(sound, 1, true)->IsPlaying());
        // An assertion and not an expectation, because the next line reads the first error.
        ASSERT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr(reason)));
        EXPECT_THAT(log.errors[0], testing::StartsWith("the sound \"sound\" is refused: "));
        log.errors.clear();
    }
}

TEST_F(MixerOutputTest, AVoiceThatHasEndedDoesNotControlALaterOne) {
    MixerOutput output;
    auto first = output.Play(Effect("click1"), 1, false);
    // A voice that never started would not be playing either, so something must have been heard as
    // well.
    WaitUntil(Patience, "the first voice to end", [&] { return !first->IsPlaying() && !Heard().empty(); });
    const auto second = output.Play(Effect("click1"), 1, true);
    // The second voice is playing by now, and the first must not take that for its own state.
    EXPECT_FALSE(first->IsPlaying());
    // Dropping the old voice must not stop the new one, even if the new one has taken its place in
    // the mixer.
    first.reset();
    EXPECT_TRUE(second->IsPlaying());
}

TEST_F(MixerOutputTest, AStreamPlaysWhatIsQueuedAtItsVolume) {
    MixerOutput output;
    const auto stream = output.OpenStream(44100, 1);
    // Paused before anything is queued, so that none of the samples dropped below can slip out to
    // the speakers.
    stream->SetPaused(true);
    stream->SetVolume(0.5f);
    stream->Queue(std::vector<float>(10'000, -1));
    stream->DropQueued();
    stream->Queue(std::vector<float>(10'000, 0.5f));
    stream->SetPaused(false);
    WaitUntil(Patience, "the stream to be heard", [&] { return !Heard().empty(); });
    // 0.5 at half volume is a quarter of full scale, about 8191. Had the dropped samples been
    // played, the first value would be negative, near -16,383.
    EXPECT_NEAR(Heard().front(), INT16_MAX / 4, 2);
}

TEST_F(MixerOutputTest, PreparesSoundAndJunkInTheBackgroundAndKeepsNeitherAlive) {
    MixerOutput output;
    const auto sound = Effect("click1");
    const auto junk = std::make_shared<const EncodedSound>(EncodedSound{"junk", "OggS and no more"});
    // Prepare is asked again until it says yes, and it does so for junk too: done means examined,
    // not playable.
    WaitUntil(Patience, "the sound and the junk to be prepared",
              [&] { return output.Prepare(sound) && output.Prepare(junk); });
    EXPECT_EQ(output.Measure(sound), output.Measure(Effect("click1")));
    EXPECT_EQ(output.Measure(junk), std::nullopt);
    // Only the test still owns the sound, so whatever the output remembers about it does not keep
    // it in memory.
    EXPECT_EQ(sound.use_count(), 1);
    // Abandoned half way, and the output closed over it.
    output.Prepare(Effect("click1"));
}

TEST_F(MixerOutputTest, WithoutADeviceItWarnsOnceAndStillTellsSoundFromJunk) {
    // Covers the fixture's disk driver until the end of this test, with a name that SDL has no
    // driver for.
    const ScopedVariable noDriver("SDL_AUDIODRIVER", "none");
    MixerOutput output;
    const auto voice = output.Play(Effect("click1"), 1, false);
    // Without a device the voice still has to end, or a caller waiting for it would wait forever.
    WaitUntil(Patience, "the voice to end", [&] { return !voice->IsPlaying(); });
    // An empty optional compares as less than any number, so a refused sound would fail here.
    EXPECT_GT(output.Measure(Effect("click1")), 0.f);
    // Most of these begin like a real format, so the opening bytes alone must not be enough to
    // pass for a sound.
    for (const char* junk : {"", "<html>Sorry</html>", "OggS and no more", "\xFF\xFB cut", "ID3", "RIFF"}) {
        EXPECT_EQ(output.Measure(std::make_shared<EncodedSound>(EncodedSound{"junk", junk})), std::nullopt) << junk;
    }
    // One warning in all, however many sounds were played or measured.
    EXPECT_THAT(log.messages, testing::ElementsAre(testing::HasSubstr("no sound device")));
}

struct Lie {
    std::string what;
    std::string bytes;
    // In the error.
    std::string reason;
};

std::vector<Lie> Lies() {
    using namespace LyingSounds;
    const std::string click = ContentBytes("audio/effects/click1.ogg");
    const std::string tone = ContentBytes("sound/tone.mp3");
    constexpr std::size_t Mebibyte = 1 << 20;
    std::string longFormat = Wave(8000, 1, 4000);
    // Byte 16 of a WAV holds the size of its format chunk, whose content starts at byte 20. Of the
    // 4044 bytes 4024 are left there, far fewer than the mebibyte claimed.
    Put32(longFormat, 16, Mebibyte);
    std::string shortFormat = Wave(8000, 1, 4000);
    // With 8 instead of 16, the next chunk is looked for at 20 + 8 = 28, in the middle of the
    // format, where no chunk begins.
    Put32(shortFormat, 16, 8);
    // At 2 Hz, a mebibyte of 16-bit samples would last about three days. The bare speech of 1.071
    // s, repeated 150 times, gives the 160.653 s in the last error.
    return {
        {"speech of 1 MiB at 2 Hz", Wave(2, 1, Mebibyte - 44), "rate of 2 Hz"},
        {"an effect at 1 Hz", WithVorbisRate(click, 1), "rate of 1 Hz"},
        {"a WAV at 1 MHz", Wave(1'000'000, 2, 4000), "rate of 1000000 Hz"},
        {"a WAV of 200 channels", Wave(44100, 200, 4000), "200 channels"},
        {"a WAV whose format claims more than there is", longFormat, "chunk \"fmt \" claims 1048576 bytes, and 4024"},
        {"a WAV whose format claims less than it is", shortFormat, "chunks end after 28 of its 4044 bytes"},
        {"a WAV that lasts too long", Wave(8000, 1, 150 * 8000 * 2), "lasts 150 s"},
        {"a WAV written to a pipe that lasts too long", AsWrittenToAPipe(Wave(8000, 1, 150 * 8000 * 2), true),
         "lasts 150 s"},
        {"an effect that claims a tenth of its length", WithVorbisLength(click, 700), "more samples than its header"},
        {"speech that claims two of its frames", WithMpegFrames(tone, 2), "claims 2 frames, and it holds 41"},
        {"speech that claims a million frames", WithMpegFrames(tone, 1'000'000), "claims 1000000 frames"},
        {"speech that lasts too long", Repeated(ContentBytes("sound/bare.mp3"), 150), "lasts 160.653 s"},
    };
}

TEST(SoundRefusalTest, WhatAHeaderLiesAboutIsRefusedOnceWithAnError) {
    const ScopedVariable driver("SDL_AUDIODRIVER", "dummy");
    LogWatch log;
    MixerOutput output;
    for (const Lie& lie : Lies()) {
        const auto sound = Sound(lie.bytes);
        // Prepared first, so the refusal may come from the background. Measure and Play then have
        // to agree with it, and all three together may log only one error.
        WaitUntil(Patience, "the output to prepare " + lie.what, [&] { return output.Prepare(sound); });
        EXPECT_EQ(output.Measure(sound), std::nullopt) << lie.what;
        EXPECT_FALSE(output.Play(sound, 1, false)->IsPlaying()) << lie.what;
        ASSERT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr(lie.reason))) << lie.what;
        EXPECT_THAT(log.errors[0], testing::StartsWith("the sound \"sound\" is refused: ")) << lie.what;
        log.errors.clear();
    }
}

// Whatever their sizes claim, what the file holds is played, and no more.
TEST(SoundRefusalTest, AWaveAsToolsWriteItIsPlayedForWhatItHolds) {
    using namespace LyingSounds;
    const ScopedVariable driver("SDL_AUDIODRIVER", "dummy");
    LogWatch log;
    MixerOutput output;
    // 16,000 bytes are 8000 frames of one 16-bit channel, which is one second at 8000 Hz.
    const std::string second = Wave(8000, 1, 16000);
    // Of an odd size: half a frame more.
    const std::string odd = Wave(8000, 1, 16001);
    std::string shortRiff = Wave(8000, 1, 16000);
    // The outer size now covers only part of the file, yet the samples beyond it must still count.
    Put32(shortRiff, RiffSizeAt, 4000);
    std::string shortData = Wave(8000, 1, 16000);
    // Only half of the samples are claimed, and what follows them is no chunk but the other half.
    // The claim is believed, which gives 0.5 s.
    Put32(shortData, DataSizeAt, 8000);
    // As one tool writes to a pipe, with a tag first.
    std::string piped = AsWrittenToAPipe(second, true);
    // Byte 36 is where the data chunk begins: 12 bytes of RIFF header, 8 of chunk header and 16 of
    // format. The tag has 8 bytes of header and 14 of content, and the explicit 22 keeps the zero
    // bytes that would otherwise end the string.
    piped.insert(36, std::string("LIST\x0e\0\0\0INFOISFT\x02\0\0\0ab", 22));
    std::string longData = Wave(8000, 1, 8000);
    // The chunk claims a mebibyte but holds 8000 bytes, and what is there decides: 0.5 s.
    Put32(longData, DataSizeAt, 1 << 20);
    // RIFF chunks start at even offsets, with a pad byte after one of an odd size. Some tools
    // leave the pad out, so both forms must lead to the same second of sound.
    const std::pair<const char*, std::string> waves[]{
        {"with a tag after its samples", WithTagAfterSamples(second, 30)},
        {"with a tag of an odd size", WithTagAfterSamples(second, 31)},
        {"with a tag of an odd size and no pad", WithTagAfterSamples(second, 31, false)},
        {"with a tag after samples of an odd size", WithTagAfterSamples(odd, 8)},
        {"with a tag after samples of an odd size and no pad", WithTagAfterSamples(odd, 8, false)},
        {"with a tag that is cut short", WithTagAfterSamples(second, 100).substr(0, second.size() + 50)},
        {"to a pipe, with sizes of 0xFFFFFFFF", AsWrittenToAPipe(second, true)},
        {"to a pipe, with sizes of almost 2 GiB", AsWrittenToAPipe(second, false)},
        {"to a pipe, with a tag before its samples", piped},
        {"to a pipe, with half a frame at the end", AsWrittenToAPipe(odd, true)},
        {"claiming less than the file is", shortRiff},
        {"with a tag after the end that it claims", second + "ID3\x04" + std::string(16, '\0')},
    };
    for (const auto& [what, bytes] : waves) {
        // A refused sound turns into -1, which fails as a plain number beside its description.
        EXPECT_FLOAT_EQ(output.Measure(Sound(bytes)).value_or(-1), 1) << what;
        EXPECT_TRUE(output.Play(Sound(bytes), 1, true)->IsPlaying()) << what;
    }
    // Cut short, or with something after the samples that is no chunk.
    EXPECT_FLOAT_EQ(output.Measure(Sound(longData)).value_or(-1), 0.5f);
    EXPECT_FLOAT_EQ(output.Measure(Sound(shortData)).value_or(-1), 0.5f);
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST(SoundRefusalTest, ALoopMayLastLongerThanASoundPlayedOnceAndHonestSoundsKeepTheirLength) {
    const ScopedVariable driver("SDL_AUDIODRIVER", "dummy");
    LogWatch log;
    MixerOutput output;
    // Both last between the 120 s of a sound played once and the 180 s of a loop that is decoded
    // whole: 150 s and about 160.7 s.
    for (const std::string& bytes :
         {LyingSounds::Wave(8000, 1, 150 * 8000 * 2), LyingSounds::Repeated(ContentBytes("sound/bare.mp3"), 150)}) {
        const auto sound = Sound(bytes);
        EXPECT_TRUE(output.Play(sound, 1, true)->IsPlaying());
        // The same object that is playing as a loop is refused here, so a refusal belongs to the
        // use and not to the sound as such.
        EXPECT_EQ(output.Measure(sound), std::nullopt);
        EXPECT_TRUE(log.TakeError("s, and its use allows 120 s"));
    }
    // Loops have a limit too when they are not streamed: 200 s is more than 180 s. The Ogg of 240
    // s above goes round because it is not decoded whole.
    EXPECT_FALSE(output.Play(Sound(LyingSounds::Wave(8000, 1, 200 * 8000 * 2)), 1, true)->IsPlaying());
    EXPECT_TRUE(log.TakeError("lasts 200 s, and its use allows 180 s"));

    const auto length = [&](const std::string& bytes) { return output.Measure(Sound(bytes)).value_or(-1); };
    EXPECT_FLOAT_EQ(length(LyingSounds::Wave(8000, 1, 16000)), 1);
    // High rates and odd channel counts must not change the length: bytes / (rate * channels * 2)
    // is 1 s here and in the next line.
    EXPECT_FLOAT_EQ(length(LyingSounds::Wave(192000, 8, 192000 * 8 * 2)), 1);
    EXPECT_FLOAT_EQ(length(LyingSounds::Wave(44100, 3, 44100 * 3 * 2)), 1);
    // Coding in whole frames adds padding to an MP3, so its length is compared with some room.
    EXPECT_NEAR(length(ContentBytes("sound/tone.mp3")), 1, 0.03);
    // Without the header frame, nothing tells how much of the first and last frames is padding.
    EXPECT_FLOAT_EQ(length(ContentBytes("sound/bare.mp3")), 41 * 576 / 22050.f);
    EXPECT_FLOAT_EQ(length(ContentBytes("audio/effects/click1.ogg")), 0.16f);
    for (const std::string kind : {"effects", "ambience", "music"}) {
        // Goes through the game's own sounds, so a content file that the checks would wrongly
        // refuse fails here under its name.
        for (const std::string& name : ContentFiles({SourcePath("content")}).List("audio/" + kind, ".ogg")) {
            const auto sound = Sound(ContentBytes("audio/" + kind + "/" + name + ".ogg"));
            // A refused sound gives 0 and fails, as does one that decodes to next to nothing.
            EXPECT_GT(output.Measure(sound).value_or(0), 0.1f) << name;
            EXPECT_TRUE(output.Play(sound, 1, true)->IsPlaying()) << name;
        }
    }
}

}  // namespace
