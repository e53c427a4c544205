#include "Engine/Audio/AudioSource.h"

#include <algorithm>

#include "Engine/Core/World.h"
#include "Engine/Data/Type.h"

namespace Engine {
namespace {

// Within this many world units of the listener a sound has its full volume.
constexpr float FullVolumeDistance = 1;

// Holds the voices that belong to no source until they have ended.
class LooseVoices final : public System {
public:
    void Run(Phase phase) override {
        if (phase == Phase::Media) std::erase_if(voices, [](const auto& voice) { return !voice->IsPlaying(); });
    }

    std::vector<std::unique_ptr<Voice>> voices;
};

}  // namespace

void AudioSource::Describe(Type<AudioSource>& type) {
    type.Field("clip", &AudioSource::clip)
        .Field("loop", &AudioSource::loop)
        .Field("playOnEnable", &AudioSource::playOnEnable)
        .Field("volume", &AudioSource::volume)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop);
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::Play() {
    voice.reset();
    if (clip && IsRunning()) voice = clip->Play(volume, loop);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& shot, float volumeScale) {
    std::erase_if(oneShots, [](const OneShot& earlier) { return !earlier.voice->IsPlaying(); });
    if (shot && IsRunning()) oneShots.push_back({shot->Play(volume * volumeScale, false), volumeScale});
}

void AudioSource::Stop() {
    voice.reset();
    oneShots.clear();
}

bool AudioSource::IsPlaying() const {
    return (voice && voice->IsPlaying()) ||
           std::ranges::any_of(oneShots, [](const OneShot& shot) { return shot.voice->IsPlaying(); });
}

void AudioSource::SetVolume(float value) {
    volume = std::clamp(value, 0.f, 1.f);
    if (voice) voice->SetVolume(volume);
    for (const OneShot& shot : oneShots) shot.voice->SetVolume(volume * shot.volumeScale);
}

void PlayClipAtPosition(const std::shared_ptr<AudioClip>& clip, Vec3 position, Vec3 listener, float volume) {
    if (!clip) return;
    const float falloff = FullVolumeDistance / std::max(glm::distance(position, listener), FullVolumeDistance);
    World::Current().Use<LooseVoices>().voices.push_back(clip->Play(volume * falloff, false));
}

}  // namespace Engine
