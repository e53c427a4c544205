#pragma once

#include "Engine/Core/Ref.h"

namespace Engine {
class Label;
}

// What the plus and minus buttons of the main menu and of the pause menu do to a volume from 0 to 10.
namespace VolumeStepper {

enum class Channel { Music, Effects };

// Hands the volume to the audio player, the label and the settings store, which it does not save.
void Apply(Channel channel, int volume, const Engine::Ref<Engine::Label>& label);
// Plays the click, moves the volume by `step` within its range, and applies it.
void Step(Channel channel, int& volume, int step, const Engine::Ref<Engine::Label>& label);

}  // namespace VolumeStepper
