#pragma once

#include <memory>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Vectors.h"

namespace Engine {

// A sound that belongs to no source and no scene. A Ref to it reads as null soon after it has ended.
class LooseSound final : public Tracked {
public:
    explicit LooseSound(std::unique_ptr<Voice> voice) : voice(std::move(voice)) {}

    bool IsPlaying() const { return voice && voice->IsPlaying(); }
    void Stop() { voice.reset(); }

private:
    std::unique_ptr<Voice> voice;
};

// Plays a clip once, the fainter the further it is from the listener.
Ref<LooseSound> PlayClipAtPosition(AudioClip& clip, Vec3 position, Vec3 listener, float volume = 1);

}  // namespace Engine
