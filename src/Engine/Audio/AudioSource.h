#pragma once

#include <memory>
#include <vector>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/Component.h"

namespace Engine {

// Plays its clip, and any number of one-shots over it. It falls silent when it is disabled.
class AudioSource final : public Component {
public:
    static void Describe(Type<AudioSource>& type);

    // From the beginning, in place of the clip played before.
    void Play();
    // At `volumeScale` times the source's volume. A missing clip is ignored.
    void PlayOneShot(const std::shared_ptr<AudioClip>& shot, float volumeScale = 1);
    // Cuts the one-shots too.
    void Stop();
    bool IsPlaying() const;

    // From 0 to 1. It also changes what is already sounding.
    float Volume() const { return volume; }
    void SetVolume(float value);

    // Both take effect at the next Play.
    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    bool playOnEnable = false;

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    struct OneShot {
        std::unique_ptr<Voice> voice;
        float volumeScale = 1;
    };

    float volume = 1;
    std::unique_ptr<Voice> voice;
    std::vector<OneShot> oneShots;
};

}  // namespace Engine
