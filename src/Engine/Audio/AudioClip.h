#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Engine/Data/Assets.h"
#include "Engine/Ports/AudioOutput.h"
#include "Engine/Routines/Routine.h"

namespace Engine {

// A piece of music or a sound. Its file is read when it is first needed.
class AudioClip final : public Asset {
public:
    // Whatever a file holds, it is named so: music and ambience may be WAV or MPEG files too.
    static constexpr AssetFiles Files{"audio", ".ogg"};
    // A missing file is logged, and the clip is silent, as one that cannot be decoded is.
    static std::shared_ptr<AudioClip> Load(AssetLibrary& assets, const std::string& name);

    // From an Ogg Vorbis, WAV or MPEG file in memory. Await the clip before using it, and it is decoded without
    // holding up a frame.
    static std::shared_ptr<AudioClip> FromBytes(std::string name, std::string bytes);

    Wait ToWait() const;
    // False when the bytes cannot be decoded.
    bool IsSound();
    // In seconds.
    float Length();
    std::unique_ptr<Voice> Play(float volume, bool loop);

private:
    const std::shared_ptr<const EncodedSound>& Sound() const;

    std::string path;
    bool isMissing = false;
    mutable std::shared_ptr<const EncodedSound> sound;
    std::optional<float> length;
};

}  // namespace Engine
