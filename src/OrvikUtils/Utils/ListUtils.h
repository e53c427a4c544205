#pragma once

#include <algorithm>
#include <vector>

#include "Engine/Core/Globals.h"

namespace Orvik::Utils::ListUtils {

// Draws from the engine's generator, so that one seed gives one order.
template <class T>
void ShuffleInPlace(std::vector<T>& list) {
    for (int left = static_cast<int>(list.size()); left >= 2; --left) {
        std::iter_swap(list.begin() + Engine::Random::Range(0, left), list.begin() + (left - 1));
    }
}

}  // namespace Orvik::Utils::ListUtils
