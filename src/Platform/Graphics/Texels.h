#pragma once

#include "Engine/Rendering/Pixels.h"

// What is done to pixels on their way to the graphics processor.
namespace Platform {

// Both leave pixels that are not Rgba as they are.
void Premultiply(Engine::Pixels& pixels);
// Makes the outermost pixels transparent, so that filtering smooths the edges of the quad that shows them.
void ClearRim(Engine::Pixels& pixels);

// The next mipmap level.
Engine::Pixels Halved(const Engine::Pixels& pixels);

// Smooth noise that repeats in both directions, with every value about as common as any other.
Engine::Pixels DissolvePattern();

}  // namespace Platform
