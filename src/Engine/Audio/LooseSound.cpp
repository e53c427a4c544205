#include "Engine/Audio/LooseSound.h"

#include <algorithm>
#include <list>

#include "Engine/Core/World.h"

namespace Engine {
namespace {

// Within this many world units of the listener a sound has its full volume.
constexpr float FullVolumeDistance = 1;

class LooseSounds final : public System {
public:
    void Run(Phase phase) override {
        if (phase == Phase::Media) sounds.remove_if([](const LooseSound& sound) { return !sound.IsPlaying(); });
    }

    std::list<LooseSound> sounds;
};

}  // namespace

Ref<LooseSound> PlayClipAtPosition(AudioClip& clip, Vec3 position, Vec3 listener, float volume) {
    const float falloff = FullVolumeDistance / std::max(glm::distance(position, listener), FullVolumeDistance);
    return &World::Current().Use<LooseSounds>().sounds.emplace_back(clip.Play(volume * falloff, false));
}

}  // namespace Engine
