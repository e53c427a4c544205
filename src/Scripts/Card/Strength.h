#pragma once

#include <string>

#include "Engine/Core/Log.h"
#include "Engine/Math/Numbers.h"

// Reads an enemy's "strenght" cell. One that holds no integer costs an error log and counts as 0.
inline int ParseStrength(const std::string& enemyKey, const std::string& text) {
    const std::optional<int> strength = Engine::ParseInt(text);
    if (!strength) Engine::Log::Error("The strenght of {} is not an integer: '{}'", enemyKey, text);
    return strength.value_or(0);
}
