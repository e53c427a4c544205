/*
 * Puts sounds on SDL_mixer channels, each marked in a shared table while a voice holds it. A
 * decoded chunk goes straight to its channel. A streamed voice loops silence there, and an effect
 * on the mixer's thread overwrites it from a converting queue, which the caller feeds or a loop
 * refills on demand. One mutex guards the queue between the two threads.
 */
#include "Platform/Audio/MixerVoices.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace Platform {
namespace {

constexpr std::size_t BlockBytes = 4096;

// A channel whose sound has ended still belongs to its voice, which the mixer cannot know.
std::array<bool, MixerChannel::Count> held{};

int HoldFreeChannel() {
    const auto free = std::ranges::find(held, false);
    // Mix_QuerySpec answers 0 while no device is open, and then no channel is taken.
    if (free == held.end() || !Mix_QuerySpec(nullptr, nullptr, nullptr)) return -1;
    *free = true;
    return static_cast<int>(free - held.begin());
}

Mix_Chunk& Silence() {
    static std::array<Uint8, BlockBytes> zeros{};
    static Mix_Chunk chunk{.abuf = zeros.data(), .alen = BlockBytes, .volume = MIX_MAX_VOLUME};
    return chunk;
}

}  // namespace

MixerChannel::MixerChannel() : index(HoldFreeChannel()) {}

MixerChannel::~MixerChannel() {
    if (!IsHeld()) return;
    // The effect must be gone before its voice's data is, and before another voice can take this
    // index.
    Mix_HaltChannel(index);
    Mix_UnregisterAllEffects(index);
    held[index] = false;
}

void MixerChannel::Play(Mix_Chunk& chunk, bool loop, Mix_EffectFunc_t effect, void* effectData) const {
    if (!IsHeld()) return;
    Mix_PlayChannel(index, &chunk, loop ? -1 : 0);
    if (effect) Mix_RegisterEffect(index, effect, nullptr, effectData);
}

void MixerChannel::SetVolume(float volume) const {
    // A volume of 0.5 gives 64 of the mixer's 128 steps, and 1.5 is cut to 128.
    if (IsHeld()) Mix_Volume(index, static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)));
}

bool MixerChannel::IsPlaying() const {
    return IsHeld() && Mix_Playing(index) != 0;
}

ChunkVoice::ChunkVoice(std::shared_ptr<Mix_Chunk> chunk, float volume, bool loop) : chunk(std::move(chunk)) {
    channel.SetVolume(volume);
    if (this->chunk) channel.Play(*this->chunk, loop);
}

StreamedVoice::StreamedVoice(int sampleRate, int channels) {
    Start(AUDIO_F32SYS, sampleRate, channels, 1);
}

StreamedVoice::StreamedVoice(std::unique_ptr<VorbisLoop> source, float volume) : loop(std::move(source)) {
    Start(AUDIO_S16LSB, loop->SampleRate(), loop->Channels(), volume);
}

void StreamedVoice::Start(SDL_AudioFormat format, int sampleRate, int channels, float volume) {
    if (sampleRate <= 0 || !std::in_range<Uint8>(channels)) return;
    queue.reset(SDL_NewAudioStream(format, static_cast<Uint8>(channels), sampleRate, MixFormat, MixChannels, MixRate));
    if (!queue) return;
    const auto fill = [](int, void* samples, int bytes, void* voice) {
        static_cast<StreamedVoice*>(voice)->Fill(samples, bytes);
    };
    channel.SetVolume(volume);
    // The queue must exist by now, since the mixer's thread may call `fill` at once.
    channel.Play(Silence(), true, fill, this);
}

void StreamedVoice::Queue(std::span<const float> samples) {
    // A playing channel implies a queue, as Start makes that first. A paused voice still takes
    // samples.
    if (!channel.IsPlaying() || !std::in_range<int>(samples.size_bytes())) return;
    const std::scoped_lock lock(queueMutex);
    SDL_AudioStreamPut(queue.get(), samples.data(), static_cast<int>(samples.size_bytes()));
}

void StreamedVoice::DropQueued() {
    const std::scoped_lock lock(queueMutex);
    if (queue) SDL_AudioStreamClear(queue.get());
}

void StreamedVoice::Fill(void* samples, int bytes) {
    // Leaves the silence as it is and the queue unread, so that playing resumes where it stopped.
    if (paused) return;
    const std::scoped_lock lock(queueMutex);
    std::array<char, BlockBytes> block{};
    // Counted in the mixer's format: 4096 bytes of 16-bit mono at 22050 Hz become about 16384.
    while (loop && SDL_AudioStreamAvailable(queue.get()) < bytes) {
        const int count = loop->Read(block);
        if (count == 0 || SDL_AudioStreamPut(queue.get(), block.data(), count) < 0) break;
    }
    // When the queue runs short, the rest of `samples` stays silent.
    SDL_AudioStreamGet(queue.get(), samples, bytes);
}

}  // namespace Platform
