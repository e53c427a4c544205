#pragma once

#include "Engine/Core/Globals.h"

namespace SizeUtils {

// The height in pixels that distances are written for.
inline constexpr int ScreenHeight = 1920;

inline float GetSize(float size) {
    return size * Engine::Screen::Size().y / ScreenHeight;
}

}  // namespace SizeUtils
