#include "Platform/Audio/MixerOutput.h"

#include <SDL.h>

#include <climits>
#include <utility>

#include "Engine/Core/Log.h"
#include "Platform/Audio/MixerVoices.h"
#include "Platform/Audio/SoundDecoding.h"
#include "Platform/QuietTerminal.h"

namespace Platform {
namespace {

using Engine::EncodedSound;

// About 23 ms: a tap is heard at once, and a busy machine still keeps up.
constexpr int BufferFrames = 1024;

bool OpenDevice() {
    const QuietTerminal quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0) return false;
    // No change of format is allowed: SDL converts for a device that wants another.
    if (Mix_OpenAudioDevice(MixRate, MixFormat, MixChannels, BufferFrames, nullptr, 0) == 0) return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

}  // namespace

MixerOutput::MixerOutput() : isOpen(OpenDevice()) {
    if (!isOpen) {
        Engine::Log::Warning("there is no sound device, so the game stays silent ({})", SDL_GetError());
        // Sounds then still have a length and come to an end.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        isOpen = OpenDevice();
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    }
    if (isOpen) Mix_AllocateChannels(MixerChannel::Count);
}

MixerOutput::~MixerOutput() {
    decoded.clear();
    if (!isOpen) return;
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerOutput::Prepare(const std::shared_ptr<const EncodedSound>& sound) {
    const Decoding& decoding = DecodingOf(sound, LongestShotSeconds, std::launch::async).decoding;
    return decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

std::optional<float> MixerOutput::Measure(const std::shared_ptr<const EncodedSound>& sound) {
    const auto& chunk = Decoded(sound, LongestShotSeconds).chunk;
    if (!chunk) return std::nullopt;
    constexpr int BytesPerSecond = MixRate * MixChannels * SDL_AUDIO_BITSIZE(MixFormat) / CHAR_BIT;
    return static_cast<float>(chunk->alen) / BytesPerSecond;
}

std::unique_ptr<Engine::Voice> MixerOutput::Play(const std::shared_ptr<const EncodedSound>& sound, float volume,
                                                 bool loop) {
    if (loop) {
        auto [vorbis, refusal] = VorbisLoop::Open(sound);
        if (vorbis) return std::make_unique<StreamedVoice>(std::move(vorbis), volume);
        // Reported as the refusal of a sound decoded whole, which an Ogg Vorbis loop never is.
        if (!refusal.empty()) Refuse(sound, LongestLoopSeconds, std::move(refusal));
    }
    const DecodedSound& decoded = Decoded(sound, loop ? LongestLoopSeconds : LongestShotSeconds);
    if (!decoded.chunk && decoded.refusal.empty() && isOpen) {
        Engine::Log::Error("cannot decode the sound \"{}\"", sound->name);
    }
    return std::make_unique<ChunkVoice>(decoded.chunk, volume, loop);
}

std::unique_ptr<Engine::StreamVoice> MixerOutput::OpenStream(int sampleRate, int channels) {
    return std::make_unique<StreamedVoice>(sampleRate, channels);
}

bool MixerOutput::Use::operator<(const Use& other) const {
    if (std::owner_less<>()(sound, other.sound)) return true;
    return !std::owner_less<>()(other.sound, sound) && longestSeconds < other.longestSeconds;
}

MixerOutput::Entry& MixerOutput::DecodingOf(const std::shared_ptr<const EncodedSound>& sound, float longestSeconds,
                                            std::launch launch) {
    const Use use{sound, longestSeconds};
    if (const auto found = decoded.find(use); found != decoded.end()) return found->second;
    std::erase_if(decoded, [](const auto& entry) { return entry.first.sound.expired(); });

    // The task holds the sound just until it is done, so that no entry is erased, and waited for, before then.
    auto task = [this, held = sound, longestSeconds, onItsOwnThread = launch == std::launch::async]() mutable {
        auto result = isOpen ? DecodeSound(std::exchange(held, nullptr)->bytes, longestSeconds) : DecodedSound{};
        // SDL keeps a thread's error text in storage that it frees only for threads of its own making.
        if (onItsOwnThread) SDL_TLSCleanup();
        return result;
    };
    return decoded[use] = {.decoding = std::async(launch, std::move(task))};
}

void MixerOutput::Refuse(const std::shared_ptr<const EncodedSound>& sound, float longestSeconds, std::string refusal) {
    const Use use{sound, longestSeconds};
    if (decoded.contains(use)) return;
    std::promise<DecodedSound> refused;
    refused.set_value({.refusal = std::move(refusal)});
    decoded[use] = {.decoding = refused.get_future().share()};
}

const DecodedSound& MixerOutput::Decoded(const std::shared_ptr<const EncodedSound>& sound, float longestSeconds) {
    Entry& entry = DecodingOf(sound, longestSeconds, std::launch::deferred);
    const DecodedSound& result = entry.decoding.get();
    if (!result.refusal.empty() && !std::exchange(entry.isReported, true)) {
        Engine::Log::Error("the sound \"{}\" is refused: {}", sound->name, result.refusal);
    }
    return result;
}

}  // namespace Platform
