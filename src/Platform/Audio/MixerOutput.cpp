#include "Platform/Audio/MixerOutput.h"

#include <SDL.h>

#include <climits>
#include <utility>

#include "Engine/Core/Log.h"
#include "Platform/Audio/MixerVoices.h"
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

// The mixer takes whatever it does not recognize for a tracker module, and would hand it to one of several decoders
// that a download has no business reaching.
bool LooksLikeSound(std::string_view bytes) {
    constexpr unsigned char MpegSyncBits = 0xE0;
    const bool isMpegFrame = bytes.size() > 1 && bytes[0] == '\xFF' && (bytes[1] & MpegSyncBits) == MpegSyncBits;
    return isMpegFrame || bytes.starts_with("ID3") || bytes.starts_with("OggS") || bytes.starts_with("RIFF");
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
    return DecodingOf(sound, std::launch::async).wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

std::optional<float> MixerOutput::Measure(const std::shared_ptr<const EncodedSound>& sound) {
    const auto chunk = Decoded(sound);
    if (!chunk) return std::nullopt;
    constexpr int BytesPerSecond = MixRate * MixChannels * SDL_AUDIO_BITSIZE(MixFormat) / CHAR_BIT;
    return static_cast<float>(chunk->alen) / BytesPerSecond;
}

std::unique_ptr<Engine::Voice> MixerOutput::Play(const std::shared_ptr<const EncodedSound>& sound, float volume,
                                                 bool loop) {
    if (auto vorbis = loop ? VorbisLoop::Open(sound) : nullptr) {
        return std::make_unique<StreamedVoice>(std::move(vorbis), volume);
    }
    auto chunk = Decoded(sound);
    if (!chunk && isOpen) Engine::Log::Error("cannot decode the sound \"{}\"", sound->name);
    return std::make_unique<ChunkVoice>(std::move(chunk), volume, loop);
}

std::unique_ptr<Engine::StreamVoice> MixerOutput::OpenStream(int sampleRate, int channels) {
    return std::make_unique<StreamedVoice>(sampleRate, channels);
}

const MixerOutput::Decoding& MixerOutput::DecodingOf(const std::shared_ptr<const EncodedSound>& sound,
                                                     std::launch launch) {
    if (const auto found = decoded.find(sound); found != decoded.end()) return found->second;
    std::erase_if(decoded, [](const auto& entry) { return entry.first.expired(); });

    // The task holds the sound just until it is done, so that no entry is erased, and waited for, before then.
    auto task = [this, held = sound, onItsOwnThread = launch == std::launch::async]() mutable {
        auto chunk = Decode(std::exchange(held, nullptr)->bytes);
        // SDL keeps a thread's error text in storage that it frees only for threads of its own making.
        if (onItsOwnThread) SDL_TLSCleanup();
        return chunk;
    };
    return decoded[sound] = std::async(launch, std::move(task));
}

std::shared_ptr<Mix_Chunk> MixerOutput::Decoded(const std::shared_ptr<const EncodedSound>& sound) {
    return DecodingOf(sound, std::launch::deferred).get();
}

std::shared_ptr<Mix_Chunk> MixerOutput::Decode(const std::string& bytes) {
    if (!isOpen || !LooksLikeSound(bytes) || !std::in_range<int>(bytes.size())) return nullptr;
    const std::scoped_lock lock(decoderMutex);
    // Closed here, because the mixer forgets to for some damaged files.
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source(
        SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    const std::shared_ptr<Mix_Chunk> chunk(Mix_LoadWAV_RW(source.get(), SDL_FALSE), Mix_FreeChunk);
    return chunk && chunk->alen > 0 ? chunk : nullptr;
}

}  // namespace Platform
