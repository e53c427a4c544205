/*
 * Listens to the button's click from OnStart on, and picks the new volume from the one the source
 * has at that moment, so no mute state is kept here.
 */
#include "OrvikUtils/CanvasBrushes/AudioSourceMuteButton.h"

#include <cmath>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Ui/Button.h"

using namespace Engine;

namespace Orvik::CanvasBrushes {
namespace {

constexpr float VolumeTolerance = 1e-6f;

}  // namespace

void AudioSourceMuteButton::Describe(Type<AudioSourceMuteButton>& type) {
    type.Field("audioSource", &AudioSourceMuteButton::audioSource)
        .Method("OnClicked", &AudioSourceMuteButton::OnClicked);
}

void AudioSourceMuteButton::OnClicked() {
    // A source at 0.5 goes to 1 on the first click and to 0 on the second; the 0.5 is not
    // remembered.
    audioSource->SetVolume(std::abs(audioSource->Volume() - 1) < VolumeTolerance ? 0 : 1);
}

void AudioSourceMuteButton::OnStart() {
    Object().Get<Button>()->onClick.AddListener(this, &AudioSourceMuteButton::OnClicked);
}

}  // namespace Orvik::CanvasBrushes
