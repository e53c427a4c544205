#pragma once

#include "Engine/Engine.h"

namespace Engine {
class AudioSource;
}  // namespace Engine

namespace Orvik::CanvasBrushes {

// Makes the button beside it silence an audio source that is at full volume, and bring any other to full volume.
class AudioSourceMuteButton final : public Engine::Component {
public:
    static void Describe(Engine::Type<AudioSourceMuteButton>& type);

    void OnClicked();

    Ref<Engine::AudioSource> audioSource;

private:
    void OnStart() override;
};

using AudioSourceMuteButtonEvent = Event<Ref<AudioSourceMuteButton>>;

}  // namespace Orvik::CanvasBrushes
