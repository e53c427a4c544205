#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Data/Reader.h"

namespace Orvik::TweenGroups {

// What a group plays at its start step.
enum class PlayOnStartOption { None, Forward, Backwards };

using PlayOnStartOptionEvent = Engine::Event<PlayOnStartOption>;

inline void ReadValue(const Engine::Reader& reader, PlayOnStartOption& value) {
    using enum PlayOnStartOption;
    value = reader.Choose<PlayOnStartOption>({{"None", None}, {"Forward", Forward}, {"Backwards", Backwards}});
}

}  // namespace Orvik::TweenGroups
