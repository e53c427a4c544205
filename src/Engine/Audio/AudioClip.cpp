/*
 * Turns a clip into encoded bytes and leaves decoding, measuring and playing them to the audio
 * port. A clip loaded by name only checks that its file exists; Sound() reads it on first use and
 * keeps the bytes. isMissing is tested before the bytes are asked for, so a missing file is not
 * read.
 */
#include "Engine/Audio/AudioClip.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"

namespace Engine {
namespace {

// What a clip without its file plays.
class Silence final : public Voice {
public:
    void SetVolume(float) override {}
    bool IsPlaying() const override { return false; }
};

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(AssetLibrary& assets, const std::string& name) {
    auto clip = std::make_shared<AudioClip>();
    clip->path = Files.PathOf(name);
    if (!assets.Files().Exists(clip->path)) {
        assets.LogMissingFile(clip->path, "it is silent");
        clip->isMissing = true;
    }
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromBytes(std::string name, std::string bytes) {
    auto clip = std::make_shared<AudioClip>();
    clip->SetName(name);
    clip->sound = std::make_shared<EncodedSound>(EncodedSound{std::move(name), std::move(bytes)});
    return clip;
}

Wait AudioClip::ToWait() const {
    if (isMissing) return Wait([] { return true; });
    // The capture holds its own share of the bytes, so the wait may outlive the clip. The file is
    // read here, not at the first poll.
    return Wait([encoded = Sound()] { return Port<AudioOutput>().Prepare(encoded); });
}

bool AudioClip::IsSound() {
    // A failed measurement leaves length empty, so the next call measures again.
    if (!length && !isMissing) length = Port<AudioOutput>().Measure(Sound());
    return length.has_value();
}

float AudioClip::Length() {
    return IsSound() ? *length : 0;
}

std::unique_ptr<Voice> AudioClip::Play(float volume, bool loop) {
    if (isMissing) return std::make_unique<Silence>();
    return Port<AudioOutput>().Play(Sound(), volume, loop);
}

const std::shared_ptr<const EncodedSound>& AudioClip::Sound() const {
    if (!sound) sound = std::make_shared<EncodedSound>(EncodedSound{Name(), Assets().Files().Read(path)});
    return sound;
}

}  // namespace Engine
