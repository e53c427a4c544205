#include "Engine/Audio/AudioClip.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/World.h"

namespace Engine {

std::shared_ptr<AudioClip> AudioClip::Load(AssetLibrary& assets, const std::string& name) {
    auto clip = std::make_shared<AudioClip>();
    clip->path = Files.PathOf(name);
    if (!assets.Files().Exists(clip->path)) throw ContentError("there is no file " + clip->path);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromBytes(std::string name, std::string bytes) {
    auto clip = std::make_shared<AudioClip>();
    clip->SetName(name);
    clip->sound = std::make_shared<EncodedSound>(EncodedSound{std::move(name), std::move(bytes)});
    return clip;
}

Wait AudioClip::ToWait() const {
    return Wait([encoded = Sound()] { return Port<AudioOutput>().Prepare(encoded); });
}

bool AudioClip::IsSound() {
    if (!length) length = Port<AudioOutput>().Measure(Sound());
    return length.has_value();
}

float AudioClip::Length() {
    return IsSound() ? *length : 0;
}

std::unique_ptr<Voice> AudioClip::Play(float volume, bool loop) {
    return Port<AudioOutput>().Play(Sound(), volume, loop);
}

const std::shared_ptr<const EncodedSound>& AudioClip::Sound() const {
    if (!sound) sound = std::make_shared<EncodedSound>(EncodedSound{Name(), Assets().Files().Read(path)});
    return sound;
}

}  // namespace Engine
