#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Engine/Data/Assets.h"
#include "Engine/Ports/AudioOutput.h"

namespace Engine {

// A piece of music or a sound. Its file is read when it is first needed.
class AudioClip final : public Asset {
public:
    static constexpr AssetFiles Files{"audio", ".ogg"};
    static std::shared_ptr<AudioClip> Load(AssetLibrary& assets, const std::string& name);

    // From an Ogg Vorbis, WAV or MPEG file in memory; null when the bytes are none of these.
    static std::shared_ptr<AudioClip> FromBytes(std::string name, std::string bytes);

    // In seconds.
    float Length();
    std::unique_ptr<Voice> Play(float volume, bool loop);

private:
    const std::shared_ptr<const EncodedSound>& Sound();

    std::string path;
    std::shared_ptr<const EncodedSound> sound;
    std::optional<float> length;
};

}  // namespace Engine
