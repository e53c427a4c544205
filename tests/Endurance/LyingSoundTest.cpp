#include "Endurance/Dice.h"
#include "Engine/Settings/Settings.h"
#include "Platform/Audio/MixerOutput.h"
#include "Scripts/Utils/BackgroundMusicPlayer.h"
#include "Support/Gestures.h"
#include "Support/LyingSounds.h"
#include "Support/Memory.h"
#include "Support/ReadAloudPage.h"
#include "Support/Rounds.h"
#include "Support/ScopedVariable.h"
#include "Support/WorldTest.h"

using namespace Engine;

namespace {

// Far below what the lies would take once decoded, and above what a round holds of its own.
constexpr std::size_t MostGrowthBytes = std::size_t{48} << 20;
// Game time for a refused answer to free the read-aloud button, which a download that fails takes too.
constexpr float FreedWithinSeconds = 3;
constexpr std::int64_t ClickFrames = 7056;
constexpr double BareMpegSeconds = 41 * 576 / 22050.;

enum class Use { Effect, Music, Speech };
enum class Kind { WaveRate, WaveLength, RiffSize, DataSize, VorbisRate, VorbisLength, MpegFrames, MpegLength, Count };

// Mostly slow ones, which a mixer would have to stretch the most.
std::uint32_t LyingRate(Dice& dice, int least) {
    switch (dice.Below(3)) {
        case 0: return static_cast<std::uint32_t>(dice.Between(least, 7));
        case 1: return static_cast<std::uint32_t>(dice.Between(8, 7999));
        default: return static_cast<std::uint32_t>(192001 + dice.Between(0, 1 << 30));
    }
}

struct Lie {
    std::string what;
    std::string bytes;
};

class LyingSoundTest : public WorldTest {
public:
    LyingSoundTest()
        : files(world->Files()),
          click(files.Read("audio/effects/click1.ogg")),
          tone(files.Read("sound/tone.mp3")),
          bare(files.Read("sound/bare.mp3")) {}

    Lie Tell(Dice& dice, Kind kind, Use use) const {
        using namespace LyingSounds;
        const float longest = use == Use::Music ? AudioOutput::LongestLoopSeconds : AudioOutput::LongestShotSeconds;
        const auto honestWave = [&] { return Wave(8000, 1, static_cast<std::size_t>(dice.Between(1, 4)) * 16000); };
        // A loop of Ogg Vorbis is not decoded whole: it goes round where its header says that it ends, and only one
        // of no samples at all is refused.
        if (use == Use::Music && kind == Kind::VorbisLength) {
            if (dice.OneIn(2)) return {"an Ogg loop that claims no samples", WithVorbisLength(click, 0)};
            return {"an Ogg loop of nothing but its headers", click.substr(0, VorbisHeadersBytes(click))};
        }
        switch (kind) {
            case Kind::WaveRate: {
                const std::uint32_t rate = LyingRate(dice, 0);
                return {fmt::format("a WAV at {} Hz", rate),
                        Wave(rate, static_cast<std::uint16_t>(dice.Between(1, 2)), dice.Between(4, 1024) * 1024)};
            }
            case Kind::WaveLength: {
                const int seconds = static_cast<int>(longest) + dice.Between(1, 60);
                return {fmt::format("a WAV of {} s", seconds), Wave(8000, 1, seconds * 8000 * 2)};
            }
            // Its sizes claim all there can be, as written to a pipe, and its samples last too long.
            case Kind::RiffSize: {
                const int seconds = static_cast<int>(longest) + dice.Between(1, 60);
                return {fmt::format("a WAV of {} s written to a pipe", seconds),
                        AsWrittenToAPipe(Wave(8000, 1, seconds * 8000 * 2), dice.OneIn(2))};
            }
            // Its format claims more or less than it holds, so that the samples cannot be found.
            case Kind::DataSize: {
                std::string wave = honestWave();
                const auto claim = static_cast<std::uint32_t>(dice.OneIn(2) ? dice.Between(0, 7) * 2
                                                                            : wave.size() + dice.Between(1, 1 << 30));
                Put32(wave, 16, claim);
                return {fmt::format("a WAV whose format claims {} bytes", claim), wave};
            }
            case Kind::VorbisRate: {
                const std::uint32_t rate = LyingRate(dice, 1);
                return {fmt::format("an Ogg at {} Hz", rate), WithVorbisRate(click, rate)};
            }
            case Kind::VorbisLength: {
                const int claim = dice.Between(1, ClickFrames / 2);
                return {fmt::format("an Ogg that claims {} samples", claim), WithVorbisLength(click, claim)};
            }
            case Kind::MpegFrames: {
                const auto claim =
                    static_cast<std::uint32_t>(dice.OneIn(2) ? dice.Between(0, 39) : 43 + dice.Between(0, 1 << 30));
                return {fmt::format("an MPEG file that claims {} frames", claim), WithMpegFrames(tone, claim)};
            }
            default: {
                const int times = static_cast<int>(longest / BareMpegSeconds) + dice.Between(1, 30);
                return {fmt::format("{} s of MPEG frames", times * BareMpegSeconds), Repeated(bare, times)};
            }
        }
    }

    // A WAV file as a common tool writes it, which must be played whatever its sizes claim.
    static Lie ToolWave(Dice& dice) {
        using namespace LyingSounds;
        const std::string wave = Wave(static_cast<std::uint32_t>(dice.AnyOf(std::array{8000, 22050, 44100})),
                                      static_cast<std::uint16_t>(dice.Between(1, 2)),
                                      static_cast<std::size_t>(dice.Between(1, 1 << 16)) * 2);
        switch (dice.Below(3)) {
            case 0: return {"a WAV written to a pipe", AsWrittenToAPipe(wave, dice.OneIn(2))};
            case 1: return {"a WAV with a tag after it", WithTagAfterSamples(wave, dice.Below(300), dice.OneIn(2))};
            default: return {"a WAV cut short", wave.substr(0, wave.size() - dice.Below(wave.size() - 48))};
        }
    }

    // A world on the real mixer, with the lie laid over a clip of the game when it is one, and an effect written by a
    // tool over another.
    void BeginRound(unsigned seed, Use use, const std::string& lie, const std::string& toolWave) {
        world.reset();
        Services services;
        services.Bind<AudioOutput>(mixer);
        services.Bind<SettingsFile>(ports.settingsFile);
        services.Bind<Device>(ports.device);
        services.Bind<Clock>(ports.clock);
        services.Bind<Http>(ports.http);
        services.Bind<Graphics>(ports.graphics);
        world.emplace(types, ContentFiles(files), std::move(services), seed);
        if (use == Use::Effect) AddFile("audio/effects/click1.ogg", lie);
        AddFile("audio/effects/ui_tap.ogg", toolWave);
        if (use == Use::Music) {
            AddFile("audio/music/menu.ogg", lie);
            AddFile("audio/music/long.ogg", files.Read("sound/long.ogg"));
            AddFile("audio/music/endless.ogg", LyingSounds::WithVorbisLength(click, std::int64_t{1} << 50));
        }
        ports.http->requested.clear();
        ports.http->AnswerAll({.status = 200, .body = use == Use::Speech ? lie : tone});
        Settings().SetInt("UseTextToSpeech", 1);
        ShowReadAloudPage(*this);
    }

    // Each time the lie is played, and then something honest of the same use; in the end the tool's effect.
    void PlayLie(Use use, Dice& dice) {
        BackgroundMusicPlayer& player = *BackgroundMusicPlayer::Instance();
        switch (use) {
            case Use::Effect:
                for (int time = 0; time < 3; ++time) player.PlaySfxClick1();
                Step();
                EXPECT_FALSE(player.sfxSource->IsPlaying());
                player.PlaySfxCardFlip();
                EXPECT_TRUE(player.sfxSource->IsPlaying());
                break;
            case Use::Music:
                player.PlayMusicAudioClip(Assets().Load<AudioClip>("music/menu"), 0.1f);
                Wait(0.5f);
                EXPECT_FALSE(player.IsPlayingMusic());
                player.PlayMusicAudioClip(Assets().Load<AudioClip>("music/house"), 0.1f);
                Wait(0.5f);
                EXPECT_TRUE(player.IsPlayingMusic());
                // However long a loop lasts or claims to last, it is streamed.
                player.PlayMusicAudioClip(Assets().Load<AudioClip>(dice.OneIn(2) ? "music/long" : "music/endless"),
                                          0.1f);
                Wait(0.5f);
                EXPECT_TRUE(player.IsPlayingMusic());
                break;
            case Use::Speech:
                Tap(Object("ReadAloud"));
                // The answer is decoded on a thread of its own, which a busy machine may keep waiting.
                WaitUntil(Patience, "the lying speech to be refused", [&] {
                    if (log.TakeError("Errore nel download dell'audio: ")) return true;
                    Step();
                    return false;
                });
                ports.http->AnswerAll({.status = 200, .body = tone});
                EXPECT_TRUE(WaitUntil(
                    [&] {
                        Tap(Object("ReadAloud"));
                        return ports.http->requested.size() == 2;
                    },
                    FreedWithinSeconds));
                break;
        }
        player.PlaySfxUiTap();
        EXPECT_TRUE(player.sfxSource->IsPlaying()) << "the tool's effect is not heard";
    }

private:
    // As the first world found them, without a lie.
    const ContentFiles files;
    const std::string click;
    const std::string tone;
    const std::string bare;
    ScopedVariable driver{"SDL_AUDIODRIVER", "dummy"};
    std::shared_ptr<Platform::MixerOutput> mixer = std::make_shared<Platform::MixerOutput>();
};

TEST_F(LyingSoundTest, EffectsMusicAndSpeechWhoseHeadersLieAreRefusedWithoutTheMemoryThatTheyClaimAndToolsWavesPlay) {
    std::size_t mostGrowth = 0;
    // The short form tells each kind of lie at least once, and among them an effect at a few hertz.
    const int rounds = Rounds{.shortForm = 12, .longForm = 600}.Play([&](unsigned seed) {
        Dice dice(seed);
        const auto use = static_cast<Use>(seed % 3);
        const Lie lie = Tell(dice, static_cast<Kind>(seed % static_cast<unsigned>(Kind::Count)), use);
        const Lie toolWave = ToolWave(dice);
        SCOPED_TRACE(lie.what + ", and " + toolWave.what);
        BeginRound(seed, use, lie.bytes, toolWave.bytes);
        const std::size_t bytes = BytesInUse();
        PlayLie(use, dice);
        // While the clips still live, and would hold what they decoded to.
        const std::size_t growth = std::max(BytesInUse(), bytes) - bytes;
        EXPECT_TRUE(log.TakeError("is refused: "));
        EXPECT_THAT(log.errors, testing::IsEmpty());
        EXPECT_LE(growth, MostGrowthBytes);
        mostGrowth = std::max(mostGrowth, growth);
    });
    if (Rounds::AreAskedFor()) fmt::print("{} lies: they held {} KiB more at the most\n", rounds, mostGrowth >> 10);
}

}  // namespace
