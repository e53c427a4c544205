/*
 * Starts voices from clips and owns them while they sound: one main voice, which each Play
 * replaces, and a list of one-shots beside it. Letting go of a voice is what cuts it off.
 */
#include "Engine/Audio/AudioSource.h"

#include <algorithm>

#include "Engine/Data/Type.h"

namespace Engine {

void AudioSource::Describe(Type<AudioSource>& type) {
    type.Field("clip", &AudioSource::clip)
        .Field("loop", &AudioSource::loop)
        .Field("playOnEnable", &AudioSource::playOnEnable)
        .Field("volume", &AudioSource::volume)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop);
}

void AudioSource::OnEnable() {
    // Lifecycle::Settle sets running before it calls this, so the IsRunning check in Play passes.
    if (playOnEnable) Play();
}

void AudioSource::Play() {
    voice.reset();
    if (clip && IsRunning()) voice = clip->Play(volume, loop);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& shot, float volumeScale) {
    std::erase_if(oneShots, [](const OneShot& earlier) { return !earlier.voice->IsPlaying(); });
    // The scale is kept so that SetVolume can work out the product afresh: a shot of scale 0.4
    // plays at 0.2 under volume 0.5, and at 0.1 under 0.25.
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

}  // namespace Engine
