/*
 * Defines when a group switches its target off, and reads that choice from data by name.
 */
#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Data/Reader.h"

namespace Orvik::TweenGroups {

// After which plays a group deactivates its target.
enum class DeactivateOption { Never, OnCompleteForward, OnCompleteBackwards, OnCompleteBoth };

using DeactivateOptionEvent = Engine::Event<DeactivateOption>;

inline void ReadValue(const Engine::Reader& reader, DeactivateOption& value) {
    using enum DeactivateOption;
    // The strings are what the data holds, so an enumerator can be renamed freely, but a changed
    // string no longer matches data already written.
    value = reader.Choose<DeactivateOption>({{"Never", Never},
                                             {"OnCompleteForward", OnCompleteForward},
                                             {"OnCompleteBackwards", OnCompleteBackwards},
                                             {"OnCompleteBoth", OnCompleteBoth}});
}

}  // namespace Orvik::TweenGroups
